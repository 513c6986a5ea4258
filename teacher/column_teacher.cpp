/*
 * Works a column problem on the panel in three of the modes, for an operation that supplies a
 * ColumnKind and overrides the hooks. AskSettings stores count_ and digits_ before MakeSheet is
 * called; the two step-by-step modes pass the sheet's columns to ColumnSteps and go through the
 * steps from the units leftwards, writing hint, digit and carry, then close up the layout with
 * DrawFinishedForm. PracticeWithoutHints takes the whole result at once and judges it by value. A
 * return of false means the pupil broke off. Rows are counted from R, the result row.
 */
#include "teacher/column_teacher.h"

#include <optional>
#include <string>

#include "kit/colours.h"
#include "kit/keys.h"
#include "kit/level_choice.h"
#include "kit/write.h"
#include "platform/console.h"
#include "teacher/leftward_entry.h"
#include "teacher/spaced_digits.h"
#include "teacher/three_attempts.h"
#include "teacher/worksheet.h"

namespace teacher {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::Write;

constexpr int kHintMarkRow = 16;
constexpr int kHintRow = 17;
constexpr int kLabelGap = 5;  // from the units column to a row's label

// The examples' pause key and the practice's pause key on the bottom border.
constexpr int kExamplesKeyColumn = 30;
constexpr int kPracticeKeyColumn = 33;
constexpr int kKeyBorderLength = 15;

// Colours of the hint line: the bar, the carry's triangle, the carry.
struct HintColours {
  uint8_t bar, mark, carry;
};
constexpr HintColours kExamplesHintColours = {kKeyAttr, kit::Attr(kit::kYellow, kit::kCyan),
                                              kit::Attr(kit::kYellow, kit::kBlue)};
constexpr HintColours kPracticeHintColours = {kit::Attr(kit::kWhite, kit::kGreen),
                                              kit::Attr(kit::kYellow, kit::kBlue),
                                              kit::Attr(kit::kYellow, kit::kGreen)};

// Indexed by Index(), so the order must follow the values of Mode.
constexpr ModePanel kPanels[] = {
    {5, 5, 72, 19, 18},
    {3, 5, 76, 19, 24},
    {3, 5, 76, 19, 22},
    {3, 5, 76, 19, 22},
};

int Index(Mode mode) {
  return static_cast<int>(mode) - 1;
}

}  // namespace

// Centres the digits in 50 columns that begin after column 8: 2 digits give 22 + 8 + 6 = 36, 8
// digits 13 + 8 + 24 = 45.
int SheetRight(int digits) {
  return (50 - kDigitPitch * digits) / 2 + 8 + kDigitPitch * digits;
}

void WriteColumnEntryLegend(uint8_t panelAttr) {
  Write(InlineAt(18, kBorderRow), InlineAttr(kTitleAttr), " [ESC] ", InlineAt(33, kBorderRow),
        InlineAttr(kKeyAttr), "[ Eingabe ]", InlineAt(52, kBorderRow), InlineAttr(kTitleAttr),
        " [<┘] ", InlineAttr(panelAttr));
}

bool ColumnTeacher::AskSettings(Mode mode) {
  if (mode == Mode::kOwnProblems) return true;
  const SettingPrompt& count = kind_.countPrompt;
  const SettingPrompt& digits = kind_.digitsPrompt;
  Write(InlineColour(kit::kWhite), InlineAt(count.textColumn, 4), count.text,
        InlineAt(digits.textColumn, 4), digits.text, InlineColour(kit::kLightCyan));
  const char countKey = kit::WaitForSettingKey(count.keyColumn, 4, count.low, count.high);
  if (countKey == kit::kEsc) return false;
  const char digitsKey = kit::WaitForSettingKey(digits.keyColumn, 4, digits.low, digits.high);
  if (digitsKey == kit::kEsc) return false;
  // Stored after both keys are in, so Esc at the second question leaves the former pair untouched.
  count_ = countKey - '0';
  digits_ = digitsKey - '0';
  return true;
}

ModePanel ColumnTeacher::Panel(Mode mode) const {
  return kPanels[Index(mode)];
}

void ColumnTeacher::TidyFrame(Mode mode) {
  if (mode != Mode::kPracticeWithoutHints) return;
  // The border under "[  fertig!  ]".
  const ModePanel panel = Panel(mode);
  // Screen coordinates, not the panel's: 3 + 31 = 34 and 5 + 19 - 1 = 23 are where panel column 32
  // of the border row lies.
  Write(InlineAttr(PanelAttr(mode)), InlineAt(panel.column + 31, panel.row + kBorderRow - 1),
        Rule(13));
}

// An addition with 2 digits gives 36 - 30 + 3 = 9, from one column left of the sign to one right
// of the units.
int ColumnTeacher::LineLength(const ColumnSheet& sheet) const {
  return sheet.right - sheet.signColumn + kind_.lineExtra;
}

void ColumnTeacher::WriteRule(const ColumnSheet& sheet, int row) const {
  Write(InlineAt(sheet.signColumn - 1, row), Rule(LineLength(sheet)));
}

void ColumnTeacher::WriteHint(const ColumnStep& step, Mode mode) const {
  const bool examples = mode == Mode::kExamples;
  const HintBar& bar = examples ? kind_.examplesHint : kind_.practiceHint;
  const HintColours& colours = examples ? kExamplesHintColours : kPracticeHintColours;
  const uint8_t panelAttr = PanelAttr(mode);
  // Clears the previous column's triangle and text first, since a shorter hint would leave old
  // characters behind; the last InlineAt sets the start for the digits when there is no carry.
  Write(InlineAttr(panelAttr), InlineAt(bar.markColumn, kHintMarkRow), " ",
        InlineAt(bar.barColumn, kHintRow), InlineAttr(colours.bar), Blanks(bar.barWidth),
        InlineAt(bar.markColumn, kHintRow));
  if (step.carryIn > 0)
    Write(InlineAt(bar.markColumn, kHintMarkRow), InlineAttr(colours.mark), "▼",
          InlineAttr(colours.carry), InlineAt(bar.markColumn, kHintRow), step.carryIn,
          InlineColour(kit::kWhite), " + ");
  // From the last row up, as the column is read.
  for (auto digit = step.digits.rbegin(); digit != step.digits.rend(); ++digit)
    Write(*digit, " + ");
  // Every term above ends in " + ", so an override has to take back the last one before it adds
  // its own text.
  WriteHintEnd(step, mode);
  Write(InlineAttr(panelAttr));
}

// Closes the gap the carry row leaves: the sign moves from R - 2 to R - 3, the rule from R - 1 to
// R - 2 and the result from R to R - 1. Row R - 1 has to be blanked before the result goes there.
void ColumnTeacher::DrawFinishedForm(const ColumnSheet& sheet, int resultRow, Mode mode) const {
  const bool examples = mode == Mode::kExamples;
  const HintBar& bar = examples ? kind_.examplesHint : kind_.practiceHint;
  const int right = sheet.right;
  const int highest = PlaceColumn(right, digits_, 1);
  const int R = resultRow;
  Write(InlineAttr(PanelAttr(mode)), InlineAt(bar.markColumn, kHintMarkRow), " ",
        InlineAt(bar.barColumn, kHintRow), Blanks(bar.barWidth));
  if (examples) Write(InlineAt(highest, R + 1), " ");
  Write(InlineAt(highest, sheet.markerRow), " ", InlineAt(right + kLabelGap, sheet.markerRow),
        Blanks(examples ? kind_.operationBlanksExamples : kind_.operationBlanksPractice));
  Write(InlineAt(sheet.signColumn - 1, R - 1), Blanks(LineLength(sheet) + 3));
  if (kind_.plusSign) Write(InlineAt(sheet.signColumn, R - 3), "+");
  WriteRule(sheet, R - 2);
  Write(Blanks(22));
  // The final carry may stand one pitch left of the highest place, so the blanking starts there.
  const int leftOfHighest = highest - kDigitPitch;
  Write(InlineAt(leftOfHighest, R), Blanks(right + 25 - leftOfHighest));
  Write(InlineAt(right + kLabelGap, R - 1), kind_.resultLabel);
  WriteSpacedDigits(right, R - 1, true, 0, sheet.result);
}

void ColumnTeacher::WriteStepSheet(const ColumnSheet& sheet, int resultRow,
                                   uint8_t panelAttr) const {
  const int R = resultRow;
  WriteNumbers(sheet);
  Write(InlineAt(sheet.right + kLabelGap, R - 2), InlineColour(kit::kYellow), "<──  Übertrag (▼)",
        InlineAttr(panelAttr));
  if (kind_.plusSign) Write(InlineAt(sheet.signColumn, R - 2), "+");
  WriteRule(sheet, R - 1);
}

void ColumnTeacher::WriteFinalCarry(const ColumnSheet& sheet, const ColumnStep& last,
                                    int resultRow) const {
  // Place 0 lies one pitch left of the highest digit: 95 + 15 ends with the total 11, its 1 under
  // the tens and this carry before it, 110. In a subtraction by adding up the last carry belongs
  // to the minuend, as in 998 + 5 = 1003, and is left out.
  if (!sheet.columns.lastRowIsAnswer && last.carryOut > 0)
    Write(InlineAt(PlaceColumn(sheet.right, digits_, 0), resultRow), last.carryOut);
}

bool ColumnTeacher::Examples() {
  const Mode mode = Mode::kExamples;
  const uint8_t panelAttr = PanelAttr(mode);
  const ColumnSheet sheet = MakeSheet(kEmptyPlace);
  const int right = sheet.right;
  const int R = sheet.LastShownRow() + 3;  // the result; R - 2 carries, R - 1 the rule
  WriteStepSheet(sheet, R, panelAttr);
  Write(InlineAt(right + kLabelGap, sheet.markerRow), InlineColour(kit::kBlue),
        kind_.operationLabel, InlineAt(right + kLabelGap, R), InlineColour(kit::kLightCyan),
        "<──  Stelle (▲)", InlineAttr(panelAttr), InlineAt(right, R));
  platform::Pause(500);

  const std::vector<ColumnStep> steps = ColumnSteps(sheet.columns);
  for (const ColumnStep& step : steps) {
    const int c = PlaceColumn(right, digits_, step.place);
    // The three blanks after each marker reach the column just done, one pitch to the right, and
    // erase its marker there.
    Write(InlineAt(c, sheet.markerRow), InlineColour(kit::kBlue), "▼   ", InlineAt(c, R + 1),
          InlineColour(kit::kLightCyan), "▲   ", InlineAttr(panelAttr));
    WriteHint(step, mode);
    Write(InlineAt(c, R), step.answer);
    WriteCarry(step, c, R - 2);
    // No pause yet: the final carry has to be on the screen first.
    if (step.highest()) break;
    if (!PauseKey(kExamplesKeyColumn, kBorderRow, kKeyAttr)) return false;
    Write(InlineAt(kExamplesKeyColumn, kBorderRow), Rule(kKeyBorderLength));
  }
  WriteFinalCarry(sheet, steps.back(), R);
  if (!PauseKey(kExamplesKeyColumn, kBorderRow, kKeyAttr)) return false;
  Write(InlineAt(kExamplesKeyColumn, kBorderRow), Rule(kKeyBorderLength));

  DrawFinishedForm(sheet, R, mode);
  Write(InlineAt(30, 17), InlineAttr(kDoneAttr), "[  fertig!  ]", InlineAttr(panelAttr));
  return true;
}

bool ColumnTeacher::PracticeWithHints() {
  const Mode mode = Mode::kPracticeWithHints;
  const uint8_t panelAttr = PanelAttr(mode);
  int attempts = 0;
  Write(InlineAt(kPracticeKeyColumn, kBorderRow), InlineAttr(kTitleAttr), "[ Eingabe... ]",
        InlineAttr(panelAttr));
  const ColumnSheet sheet = MakeSheet(kEmptyPlace);
  const int right = sheet.right;
  const int R = sheet.LastShownRow() + 3;
  WriteStepSheet(sheet, R, panelAttr);
  Write(InlineAt(right + kLabelGap, sheet.markerRow), InlineColour(kit::kLightCyan),
        kind_.operationLabel, InlineAt(right + kLabelGap, R), "<──  Stelle", InlineAttr(panelAttr));

  const std::vector<ColumnStep> steps = ColumnSteps(sheet.columns);
  for (const ColumnStep& step : steps) {
    const int c = PlaceColumn(right, digits_, step.place);
    Write(InlineAt(c, sheet.markerRow), InlineColour(kit::kLightCyan), "▼   ",
          InlineAttr(panelAttr));
    WriteHint(step, mode);
    AttemptStep attempt;
    attempt.expected = step.answer;
    attempt.read = [c, R]() -> std::optional<int64_t> {
      // A negative value is no digit; nullopt keeps it from being judged as a wrong answer.
      const int digit = ReadDigitKey(c, R);
      if (digit < 0) return std::nullopt;
      return digit;
    };
    attempt.showTryAgain = [c, R](int wrongSoFar) {
      Write(InlineAt(c, R + 1), InlineColour(kit::kLightRed), "Rechne nochmal !  ",
            InlineColour(kit::kWhite));
      if (wrongSoFar == 2) Write(InlineAt(c, R + 2), "Letzter Versuch !");
    };
    attempt.clearMessages = [c, R]() {
      Write(InlineAt(c, R + 1), Blanks(20), InlineAt(c, R + 2), Blanks(20));
    };
    // Leaves the wrong digit standing for the first pause, then replaces it with the right one.
    // step can be held by reference, since attempt does not outlive this pass of the loop.
    attempt.showFailure = [c, R, &step]() {
      Write(InlineAt(c, R + 1), InlineColour(kit::kYellow), "Leider falsch !",
            InlineColour(kit::kWhite), InlineAt(c, R), '\a');
      platform::Pause(700);
      Write(InlineAt(c, R), step.answer);
      platform::Pause(500);
      Write(InlineAt(c, R + 1), Blanks(16));
    };
    const std::optional<int> counted = RunAttemptStep(attempt);
    if (!counted) return false;
    attempts += *counted;
    WriteCarry(step, c, R - 2);
  }
  WriteFinalCarry(sheet, steps.back(), R);
  // The entry label is 14 columns wide, 33 to 46, the pause key just 13, so the label's last
  // bracket would stay on the border.
  Write(InlineAt(46, kBorderRow), "─");
  if (!PauseKey(kPracticeKeyColumn, kBorderRow, kTitleAttr)) return false;

  DrawFinishedForm(sheet, R, mode);
  Write(InlineAt(kPracticeKeyColumn, kBorderRow), Rule(kKeyBorderLength));
  // Takes one attempt off per column, which leaves the wrong ones: 5 attempts on 2 columns are 3.
  WriteTally(8, 17, digits_, attempts - digits_);
  return true;
}

bool ColumnTeacher::PracticeWithoutHints() {
  const Mode mode = Mode::kPracticeWithoutHints;
  const uint8_t panelAttr = PanelAttr(mode);
  // '0' will do as filler, as no column is spelled out here; the rows serve the carries of a wrong
  // answer.
  const ColumnSheet sheet = MakeSheet('0');
  const int right = sheet.right;
  const int R = sheet.LastShownRow() + 2;  // the pupil's result
  WriteNumbers(sheet);
  if (kind_.plusSign) Write(InlineAt(sheet.signColumn, sheet.LastShownRow()), "+");
  WriteRule(sheet, R - 1);
  Write(InlineAt(right + kLabelGap, sheet.markerRow), InlineColour(kit::kLightCyan),
        kind_.operationLabel, InlineAt(right + kLabelGap, R), "<──  Stelle", InlineAttr(panelAttr));

  // One place more than the summands have is enough: nine summands of 2 digits add up to at most 9
  // * 99 = 891.
  const int64_t typed = ReadDigitsLeftward(right, R, digits_ + 1, true, sheet.markerRow);
  if (typed == kEntryEscaped) return false;
  Write(InlineAt(sheet.signColumn, sheet.markerRow), Blanks(70 - sheet.signColumn));

  if (typed == sheet.resultValue) {
    Write(InlineAt(right + kLabelGap, R), kind_.resultLabel, InlineAt(17, 17),
          InlineAttr(kVerdictAttr), "       Du  hast  richtig  gerechnet !       ",
          InlineAttr(panelAttr));
  } else {
    // One row further down: the rule's row takes the carries, the pupil's result is
    // crossed by the rule, below it the pupil's value and the right one.
    const int wrongRow = R + 1;
    // The blanks run from one left of the sign to column right + 4, so the label follows at right
    // + 5 without being positioned; for 2 digits that is 12 blanks from 29 to 40.
    Write(InlineAt(sheet.signColumn - 1, R - 1), Blanks(right + kLabelGap - sheet.signColumn + 1),
          InlineColour(kit::kYellow), "<──  Übertrag", InlineAttr(panelAttr));
    // An entry of digits_ + 1 places reaches the sign column, so the rule has to start there to
    // cover it; it ends one past the units.
    Write(InlineAt(sheet.signColumn, R), Rule(right - sheet.signColumn + 2), Blanks(20));
    Write(InlineAt(right + kLabelGap, wrongRow), InlineColour(kit::kLightRed), "<──  Fehler",
          InlineAttr(panelAttr));
    WriteCarries(sheet.columns, right, R - 1);
    WriteSpacedDigits(right, wrongRow, true, 1, std::to_string(typed));
    Write(InlineAt(right + kLabelGap, wrongRow + 1), InlineColour(kit::kLightRed),
          kind_.resultLabel);
    WriteSpacedDigits(right, wrongRow + 1, true, 1, sheet.result);
    Write(InlineAt(14, 17), InlineAttr(kVerdictAttr),
          "        Leider  hast  Du  Dich  verrechnet !      ", InlineAttr(panelAttr));
  }
  // This mark overwrites part of the border, which TidyFrame draws again for this mode.
  Write(InlineAt(32, kBorderRow), InlineAttr(kVerdictAttr), "[  fertig!  ]", InlineAttr(panelAttr));
  return true;
}

}  // namespace teacher
