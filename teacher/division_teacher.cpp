/*
 * Teaches written long division in four modes: worked examples, the pupil's own problem, practice
 * with an answer checked at each entry, and practice judged only at the end. The modes work from a
 * DivisionSheet, whose steps and positions are fixed beforehand, and go through it from the
 * highest quotient digit down: digit, product, rule, remainder, next digit brought down. The
 * drawing helpers are shared and take their places from the sheet. AskSettings has to run first,
 * since it sets the panel attribute that the helpers return to after coloured text.
 */
#include "teacher/division_teacher.h"

#include <optional>
#include <string>
#include <vector>

#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/keys.h"
#include "kit/level_choice.h"
#include "kit/write.h"
#include "platform/console.h"
#include "teacher/division.h"
#include "teacher/examples_boxes.h"
#include "teacher/leftward_entry.h"
#include "teacher/spaced_digits.h"
#include "teacher/teacher_frame.h"
#include "teacher/three_attempts.h"
#include "teacher/worksheet.h"

namespace teacher {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::Write;

constexpr uint8_t kExampleDoneAttr = kit::Attr(kit::kYellow, kit::kRed);  // 78
constexpr uint8_t kGreenFieldAttr = kit::Attr(kit::kWhite, kit::kGreen);  // 47
constexpr uint8_t kFractionAttr = kit::Attr(kit::kYellow, kit::kGreen);   // 46
constexpr uint8_t kHiddenAttr = kit::Attr(kit::kBlue, kit::kBlue);        // 17
constexpr int kFirstInside = 3;   // the first panel column inside the frame
constexpr int kMaxWorked = 5;     // quotient digits that fit the worksheet
constexpr int kFractionEnd = 71;  // the remainder fraction ends before this column

constexpr ModePanel kPanels[] = {
    {5, 5, 72, 19, 18},
    {5, 5, 72, 19, 22},
    {3, 5, 76, 19, 22},
    {3, 5, 76, 19, 22},
};

// The digits of a product leftwards from its units column, 25 ms each; a digit that would
// stand on the frame or left of it is left out.
void WriteProduct(int units, int row, int32_t product) {
  // Works from the units, so 108 is written as 8, 0, 1, each one pitch further left. The cut at
  // the frame matters for practice, where the product of a wrongly typed digit can be wider than
  // the right one: 9 * 9999 = 89991 has five digits. A left-out digit still takes its pause.
  const std::string text = std::to_string(product);
  const int count = static_cast<int>(text.size());
  for (int k = 0; k < count; ++k) {
    const int column = units - kDigitPitch * k;
    if (column >= kFirstInside) Write(InlineAt(column, row), text[count - 1 - k]);
    platform::Pause(kDelayUnitMs);
  }
}

// The places of the entry legend on the border overwritten with the border line.
void OverwriteLegendPlaces() {
  Write(InlineAt(13, kBorderRow), Rule(22), InlineAt(32, kBorderRow), Rule(22),
        InlineAt(50, kBorderRow), Rule(22));
}

// One division lesson with its settings. The mode methods return false as soon as Esc ends the
// work and true once a problem is finished, which for a long quotient in OwnProblem means after
// showing the result alone.
class DivisionTeacherImpl : public Teacher {
 public:
  void DrawChoiceBox(Mode mode) override {
    if (mode != Mode::kOwnProblems) DivisionExampleBox();
  }
  bool AskSettings(Mode mode) override;
  ModePanel Panel(Mode mode) const override { return kPanels[static_cast<int>(mode) - 1]; }
  bool Examples() override;
  bool OwnProblem() override;
  bool PracticeWithHints() override;
  bool PracticeWithoutHints() override;

 private:
  // The problem row and the digit bar of the first step.
  void DrawProblem(const DivisionSheet& sheet) const;
  // A random problem with the settings, laid out and drawn.
  DivisionSheet DrawRandomProblem() const;
  void DrawBar(const DivisionSheet& sheet, int k) const;
  void BlankBar(const DivisionSheet& sheet, int k) const;
  void DrawLine(const DivisionSheet& sheet, int k) const;
  // The label of step k's quotient digit beside its product row.
  void WriteTimesLabel(const DivisionSheet& sheet, int k, int digit, int colour) const;
  // The next dividend digit brought down beside the remainder of step k.
  void BringDown(const DivisionSheet& sheet, int k, int waitMs) const;
  // " Weiter ... [Taste] " on the border and a key with the cursor at column, row.
  bool WaitOnBorder(int column, int row) const;

  // Set by AskSettings in every mode, own problems included; until then it is 0, black on black.
  uint8_t panelAttr_ = 0;
  // Digits of the divisor and of the dividend. The quotient gets n_ - d_ digits, which must stay
  // within 2 to 5 for MakeDivision.
  int d_ = 1, n_ = 3;
};

bool DivisionTeacherImpl::AskSettings(Mode mode) {
  panelAttr_ = PanelAttr(mode);
  if (mode == Mode::kOwnProblems) return true;
  return AskDivisionSettings(d_, n_);
}

void DivisionTeacherImpl::DrawProblem(const DivisionSheet& sheet) const {
  const int r = sheet.problemRow;
  WriteSpacedDigits(sheet.start, r, false, 1, sheet.dividend);
  Write("  :");
  WriteSpacedDigits(platform::Screen().CursorColumn(), r, false, 1, std::to_string(sheet.divisor));
  Write(" = ");
  DrawBar(sheet, 1);
}

DivisionSheet DivisionTeacherImpl::DrawRandomProblem() const {
  const DivisionProblem problem = MakeDivision(n_ - d_, d_);
  // The layout gets n_ places even if the product has one digit less: with one divisor digit and
  // n_ = 3, 12 * 3 = 36 uses two of the three places.
  const DivisionSheet sheet = LayOutDivision(problem.dividendText, problem.divisor, n_, n_ - d_);
  DrawProblem(sheet);
  return sheet;
}

void DivisionTeacherImpl::DrawBar(const DivisionSheet& sheet, int k) const {
  // Ends by restoring the panel attribute, since BlankBar, DrawLine and the digits are written in
  // whatever attribute is current.
  Write(InlineAt(sheet.BarColumn(k), sheet.problemRow), InlineColour(kit::kLightRed), "│",
        InlineAttr(panelAttr_));
}

void DivisionTeacherImpl::BlankBar(const DivisionSheet& sheet, int k) const {
  Write(InlineAt(sheet.BarColumn(k), sheet.problemRow), " ");
}

void DivisionTeacherImpl::DrawLine(const DivisionSheet& sheet, int k) const {
  Write(InlineAt(sheet.LineColumn(k), sheet.LineRow(k)), Rule(sheet.LineLength(k)));
}

void DivisionTeacherImpl::WriteTimesLabel(const DivisionSheet& sheet, int k, int digit,
                                          int colour) const {
  // The text starts 6 columns left so that the corner of the arrow lands under the quotient digit.
  // It is one character longer than the question "Wie oft paßt ... ?" written from the same
  // column, so it wipes the question without a separate blanking.
  Write(InlineAt(sheet.QuotientColumn(k) - 6, sheet.ProductRow(k)), InlineColour(colour),
        "   <──┘ ", digit, "  mal  ", sheet.divisor, InlineAttr(panelAttr_));
}

void DivisionTeacherImpl::BringDown(const DivisionSheet& sheet, int k, int waitMs) const {
  const int units = sheet.Step(k).units;
  // Needs a step k + 1, so callers ask BringsDown(k) first. The digit placed beside the remainder
  // makes the next partial dividend: remainder 3 and next digit 5 give 35.
  BlankBar(sheet, k);
  DrawBar(sheet, k + 1);
  Write(InlineAt(units + 16, sheet.RemainderRow(k)), InlineColour(kit::kYellow),
        "und nächste Stelle", InlineAttr(panelAttr_));
  if (waitMs > 0) platform::Pause(waitMs);
  Write(InlineAt(units + kDigitPitch, sheet.RemainderRow(k)), sheet.NextDigit(k));
}

bool DivisionTeacherImpl::WaitOnBorder(int column, int row) const {
  Write(InlineAt(27, kBorderRow), InlineAttr(kKeyAttr), " Weiter ... [Taste] ",
        InlineAttr(panelAttr_), InlineAt(column, row));
  // On Esc the prompt stays on the border, otherwise the rule is drawn back over it. The cursor
  // has been put on the cell that is filled next.
  if (kit::ReadKeyPress().Is(kit::kEsc)) return false;
  Write(InlineAt(27, kBorderRow), Rule(22));
  return true;
}

bool DivisionTeacherImpl::Examples() {
  const DivisionSheet sheet = DrawRandomProblem();
  const int r = sheet.problemRow;
  // For 315 : 7 the first step takes 31: digit 4, product 28, remainder 3; then 5 comes down and
  // 35 gives digit 5, product 35, remainder 0. A key is awaited twice per step, before the digit
  // and before the remainder.
  for (int k = 1; k <= sheet.StepCount(); ++k) {
    const DivisionStep& step = sheet.Step(k);
    const int qk = sheet.QuotientColumn(k);
    Write(InlineAt(qk - 6, sheet.ProductRow(k)), InlineColour(kit::kBlue), "Wie oft paßt ",
          sheet.divisor, " ?", InlineAttr(panelAttr_));
    if (!WaitOnBorder(qk, r)) return false;
    Write(InlineAt(qk, r), step.digit);
    WriteTimesLabel(sheet, k, step.digit, kit::kBlue);
    WriteProduct(step.units, sheet.ProductRow(k), step.product);
    platform::Pause(300);
    DrawLine(sheet, k);
    platform::Pause(500);
    Write(InlineAt(step.units + 6, sheet.RemainderRow(k)), InlineColour(kit::kYellow), "<──  Rest",
          InlineAttr(panelAttr_));
    if (!WaitOnBorder(step.units, sheet.RemainderRow(k))) return false;
    WriteSpacedDigits(step.units, sheet.RemainderRow(k), true, 1, std::to_string(step.remainder));
    platform::Pause(500);
    if (sheet.BringsDown(k))
      BringDown(sheet, k, 1000);
    else
      Write(InlineAt(qk + 4, sheet.RemainderRow(k)), InlineAttr(kExampleDoneAttr), "[ fertig! ]",
            InlineAttr(panelAttr_));
    platform::Pause(500);
  }
  BlankBar(sheet, sheet.StepCount());
  return true;
}

bool DivisionTeacherImpl::OwnProblem() {
  WriteOwnProblemLegend(kDivisionCaption, panelAttr_);
  int32_t dividend = 0, divisor = 0;
  Write(InlineAt(60, 10), "<┘", InlineAt(20, 10), "Dividend (3..8 Stellen):   ");
  do {
    if (kit::ReadLongField(48, 10, 8, dividend)) return false;
  } while (dividend < 100);
  const int n = DigitCount(dividend);
  // From six digits up the divisor needs at least n - 5 digits, which keeps the quotient to 6
  // digits at most: 99999999 : 100 = 999999. With fewer digits than the dividend the divisor is
  // smaller than it, so the quotient is at least 1, as LayOutDivision requires.
  const int smallest = n >= 6 ? n - 5 : 1, largest = n - 1;
  Write(InlineAt(60, 10), "  ", InlineAt(60, 12), "<┘", InlineAt(20, 12), "Divisor  (", smallest,
        "..", largest, " Stellen):   ");
  // A divisor of 0 is offered the field again, like one with too few digits.
  do {
    if (kit::ReadLongField(48, 12, largest, divisor)) return false;
  } while (divisor == 0 || DigitCount(divisor) < smallest);
  Write(InlineAt(60, 12), "  ");
  const int32_t quotient = dividend / divisor, remainder = dividend % divisor;
  const int x = DigitCount(quotient);
  EraseOwnProblemLegend();

  // Six quotient digits, as in 999999 : 1, are possible here but have no room for their steps, so
  // the problem is shown with its result and remainder alone.
  if (x > kMaxWorked) {
    WriteSpacedDigits(7, 5, false, 0, std::to_string(dividend));
    Write("  :");
    WriteSpacedDigits(platform::Screen().CursorColumn(), 5, false, 0, std::to_string(divisor));
    Write(" = ");
    const int quotientColumn = platform::Screen().CursorColumn();
    WriteSpacedDigits(quotientColumn, 5, false, 0, std::to_string(quotient));
    if (remainder != 0) {
      Write(InlineAt(quotientColumn, 6), "  Rest");
      WriteSpacedDigits(platform::Screen().CursorColumn(), 6, false, 0, std::to_string(remainder));
    }
    Write(InlineAt(20, 8), InlineAttr(kit::kWrongAnswerAttr),
          " Ausführung sprengt den Bild-Rahmen! ", InlineAttr(panelAttr_));
    return true;
  }

  const DivisionSheet sheet = LayOutDivision(std::to_string(dividend), divisor, n, x);
  DrawProblem(sheet);
  platform::Pause(500);
  Write(InlineAt(20, 10), Blanks(40), InlineAt(20, 12), Blanks(40));
  const int r = sheet.problemRow;
  for (int k = 1; k <= sheet.StepCount(); ++k) {
    const DivisionStep& step = sheet.Step(k);
    const int qk = sheet.QuotientColumn(k);
    platform::Pause(500);
    Write(InlineAt(qk, r), step.digit, InlineAt(qk - 3, sheet.ProductRow(k)),
          InlineColour(kit::kLightCyan), "<──┘", InlineAt(qk, sheet.LineRow(k)), step.digit,
          " mal ", divisor, InlineAttr(panelAttr_));
    platform::Pause(500);
    WriteProduct(step.units, sheet.ProductRow(k), step.product);
    platform::Pause(300);
    DrawLine(sheet, k);
    platform::Pause(500);
    Write(InlineAt(step.units + 6, sheet.RemainderRow(k)), InlineColour(kit::kYellow), "<──  Rest",
          InlineAttr(panelAttr_));
    platform::Pause(300);
    WriteSpacedDigits(step.units, sheet.RemainderRow(k), true, 1, std::to_string(step.remainder));
    if (sheet.BringsDown(k)) {
      // Leaves the rest of the loop body to the last step, which alone shows the end mark and the
      // remainder fraction.
      BringDown(sheet, k, 0);
      continue;
    }
    Write(InlineAt(33, kBorderRow), InlineAttr(kKeyAttr), "[ fertig! ]", InlineAttr(kFractionAttr));
    if (remainder != 0) {
      const int column = qk + 2;
      Write(InlineAt(column, r));
      // The full text takes up to 2d + 5 columns, since the remainder has no more digits than the
      // divisor; the test keeps two more free. With d = 4 it asks for 15 columns, so the full text
      // is written up to column 56 and replaced by the short form from 57 on.
      if (kFractionEnd - column < 2 * sheet.divisorDigits + 7)
        Write("+ R : D`sor");
      else
        Write("+ ", remainder, " : ", divisor);
    }
    Write(InlineAttr(panelAttr_));
  }
  BlankBar(sheet, sheet.StepCount());
  return true;
}

bool DivisionTeacherImpl::PracticeWithHints() {
  const DivisionSheet sheet = DrawRandomProblem();
  const int r = sheet.problemRow;
  int attempts = 0;
  for (int k = 1; k <= sheet.StepCount(); ++k) {
    const DivisionStep& step = sheet.Step(k);
    const int qk = sheet.QuotientColumn(k), sk = step.units;
    const int productRow = sheet.ProductRow(k), lineRow = sheet.LineRow(k),
              remainderRow = sheet.RemainderRow(k);
    Write(InlineAt(qk - 6, productRow), InlineColour(kit::kLightCyan), "Wie oft paßt ",
          sheet.divisor, " ?", InlineAt(32, kBorderRow), InlineAttr(kGreenFieldAttr),
          "[ Eingabe ... ]", InlineAttr(panelAttr_));
    AttemptStep digitStep;
    digitStep.expected = step.digit;
    // Shows the product of the digit typed, right or wrong, so that the pupil can see whether it
    // fits. Blanks(sk) clears the older product first: 96 after 108 would otherwise keep the
    // leading 1.
    digitStep.read = [&]() -> std::optional<int64_t> {
      const int digit = ReadDigitKey(qk, r);
      if (digit < 0) return std::nullopt;
      WriteTimesLabel(sheet, k, digit, kit::kLightCyan);
      Write(InlineAt(kFirstInside, productRow), Blanks(sk));
      WriteProduct(sk, productRow, digit * sheet.divisor);
      return digit;
    };
    digitStep.showTryAgain = [&](int wrongSoFar) {
      Write(InlineAt(qk, lineRow), InlineColour(kit::kLightRed), "Überleg nochmal !",
            InlineAttr(panelAttr_));
      if (wrongSoFar == 2) Write(InlineAt(qk, remainderRow), "Letzter Versuch !");
    };
    digitStep.clearMessages = [&]() {
      Write(InlineAt(32, kBorderRow), Rule(22), InlineAt(qk, lineRow), Blanks(18),
            InlineAt(qk, remainderRow), Blanks(18));
    };
    // Puts the right digit, label and product in place of the wrong ones, since the remainder
    // asked next belongs to them.
    digitStep.showFailure = [&]() {
      Write(InlineAt(qk, remainderRow), '\a', " Leider falsch !");
      platform::Pause(2000);
      Write(InlineAt(qk, r), step.digit);
      WriteTimesLabel(sheet, k, step.digit, kit::kLightCyan);
      Write(InlineAt(kFirstInside, productRow), Blanks(sk));
      platform::Pause(700);
      WriteProduct(sk, productRow, step.product);
    };
    std::optional<int> counted = RunAttemptStep(digitStep);
    if (!counted) return false;
    attempts += *counted;
    Write(InlineAt(qk, remainderRow), Blanks(18));

    DrawLine(sheet, k);
    platform::Pause(500);
    Write(InlineAt(sk + 6, remainderRow), InlineColour(kit::kYellow), "<──  Rest",
          InlineAttr(panelAttr_));
    DrawEntryLegend();
    AttemptStep remainderStep;
    remainderStep.expected = step.remainder;
    remainderStep.read = [&]() -> std::optional<int64_t> {
      Write(InlineAt(kFirstInside, remainderRow), Blanks(sk));
      // The field has one place more than the divisor: the right remainder is smaller than the
      // divisor and never needs it, but a wrong, longer one can be typed.
      const int64_t typed =
          ReadDigitsLeftward(sk, remainderRow, sheet.divisorDigits + 1, LeftwardOptions{});
      if (typed == kEntryEscaped) return std::nullopt;
      return typed;
    };
    remainderStep.showTryAgain = [&](int wrongSoFar) {
      Write(InlineAt(sk + 11, lineRow), InlineColour(kit::kLightRed), "Rechne nochmal !",
            InlineAttr(panelAttr_));
      if (wrongSoFar == 2) Write(InlineAt(sk + 28, lineRow), "Letzter Versuch !");
    };
    remainderStep.clearMessages = [&]() {
      OverwriteLegendPlaces();
      Write(InlineAt(sk + 11, lineRow), Blanks(35));
    };
    remainderStep.showFailure = [&]() {
      Write(InlineAt(sk + 11, lineRow), '\a', "Leider falsch !", Blanks(18));
      platform::Pause(2000);
      Write(InlineAt(kFirstInside, remainderRow), Blanks(sk));
      platform::Pause(700);
      WriteSpacedDigits(sk, remainderRow, true, 1, std::to_string(step.remainder));
    };
    counted = RunAttemptStep(remainderStep);
    if (!counted) return false;
    attempts += *counted;
    Write(InlineAt(sk + 11, lineRow), Blanks(18));

    if (sheet.BringsDown(k))
      BringDown(sheet, k, 500);
    else
      Write(InlineAt(qk + 4, remainderRow), InlineAttr(kGreenFieldAttr), "[ fertig! ]",
            InlineAttr(panelAttr_));
    platform::Pause(800);
  }
  BlankBar(sheet, sheet.StepCount());
  // Each step asks for a digit and a remainder. With 3 steps and 8 attempts the tally gets 6 and
  // 2, the attempts beyond one per entry.
  const int steps = 2 * sheet.StepCount();
  WriteTally(8, r - 1, steps, attempts - steps);
  return true;
}

bool DivisionTeacherImpl::PracticeWithoutHints() {
  const DivisionSheet sheet = DrawRandomProblem();
  DrawEntryLegend();
  const int r = sheet.problemRow;
  const int count = sheet.StepCount();
  const int d = sheet.divisorDigits;
  // Indexed by step from 1, entry 0 unused; -1 means no digit typed.
  std::vector<int> typedDigits(count + 1, -1);
  std::vector<bool> remainderRight(count + 1, false);
  // The rows of step k and the first of the next.
  const auto blankStep = [&](int k) {
    // The extra row r + 3k + 1 holds the question of the next step, which must go as well when the
    // pupil steps back; a fifth step has none after it.
    const int last = sheet.RemainderRow(k) + (k < kMaxWorked ? 1 : 0);
    for (int row = sheet.ProductRow(k); row <= last; ++row)
      Write(InlineAt(kFirstInside, row), Blanks(72));
  };

  int k = 1;
  // k also moves backwards, so whatever a step stores must be set anew when it is passed again:
  // typedDigits[k] by the key, remainderRight[k] after the remainder.
  while (k <= count) {
    const DivisionStep& step = sheet.Step(k);
    const int qk = sheet.QuotientColumn(k), sk = step.units;
    Write(InlineAt(qk - 6, sheet.ProductRow(k)), InlineColour(kit::kLightCyan), "Wie oft paßt ",
          sheet.divisor, " ?", InlineAttr(panelAttr_));
    bool back = false;
    // Enter counts only once a digit is there. A digit can be overtyped freely; the first
    // Backspace removes it and a further one, on the empty place, goes back a step. On the empty
    // first step it does nothing.
    for (;;) {
      platform::Screen().MoveCursor(qk, r);
      const kit::KeyPress key = kit::ReadKeyPress();
      if (key.Is(kit::kEsc)) return false;
      if (key.Is(kit::kEnter) && typedDigits[k] >= 0) break;
      if (key.IsDigit()) {
        const int digit = key.code - '0';
        typedDigits[k] = digit;
        Write(InlineAt(qk, r), digit);
        WriteTimesLabel(sheet, k, digit, kit::kLightCyan);
        Write(InlineAt(kFirstInside, sheet.ProductRow(k)), Blanks(sk));
        WriteProduct(sk, sheet.ProductRow(k), digit * sheet.divisor);
      } else if (key.Is(kit::kBackspace)) {
        if (typedDigits[k] >= 0) {
          typedDigits[k] = -1;
          Write(InlineAt(qk, r), " ");
          blankStep(k);
        } else if (k > 1) {
          // Back to the step before: its digit and rows go, the bar moves back with it.
          typedDigits[k - 1] = -1;
          Write(InlineAt(sheet.QuotientColumn(k - 1), r), " ");
          blankStep(k - 1);
          BlankBar(sheet, k);
          DrawBar(sheet, k - 1);
          back = true;
          break;
        }
      }
    }
    if (back) {
      --k;
      continue;
    }
    // Clears the "Rest" and "nächste Stelle" hints of the step before, from sk + 3 to sk + 30,
    // while the digit brought down at sk stays.
    if (k > 1) Write(InlineAt(sk + 3, sheet.RemainderRow(k - 1)), Blanks(28));
    DrawLine(sheet, k);
    const int remainderRow = sheet.RemainderRow(k);
    Write(InlineAt(sk + 6, remainderRow), InlineColour(kit::kYellow), "<──  Rest",
          InlineAttr(panelAttr_), InlineAt(kFirstInside, remainderRow), Blanks(sk));
    const int64_t typed = ReadDigitsLeftward(sk, remainderRow, d + 1, LeftwardOptions{});
    if (typed == kEntryEscaped) return false;
    Write(InlineAt(qk - 3, sheet.ProductRow(k)), Blanks(d + 13));
    // Compared with the sheet's remainder, not with one worked out from the typed digit, so a
    // remainder that fits a wrong digit counts as wrong.
    remainderRight[k] = typed == step.remainder;
    if (sheet.BringsDown(k))
      BringDown(sheet, k, 0);
    else
      Write(InlineAt(qk + 4, remainderRow), InlineAttr(kVerdictAttr), "[ fertig! ]",
            InlineAttr(panelAttr_));
    ++k;
  }
  BlankBar(sheet, count);
  OverwriteLegendPlaces();

  bool quotientRight = true;
  // The quotient alone decides the verdict; wrong remainders beside a right quotient are only
  // marked with their right values.
  for (int step = 1; step <= count; ++step)
    if (typedDigits[step] != sheet.Step(step).digit) quotientRight = false;
  if (quotientRight) {
    for (int step = 1; step <= count; ++step)
      if (!remainderRight[step])
        Write(InlineAt(sheet.Step(step).units + 5, sheet.RemainderRow(step)),
              InlineColour(kit::kLightRed), "f Rest = ", sheet.Step(step).remainder,
              InlineAttr(panelAttr_));
    Write(InlineAt(14, r - 1), InlineAttr(kVerdictAttr),
          "     Das  Ergebnis  Deiner  Division  stimmt !     ", InlineAttr(panelAttr_));
    return true;
  }
  // The correct values in a column right of the work, shown in light red where the pupil
  // went wrong and hidden (blue on blue) elsewhere.
  Write(InlineAt(17, r - 1), InlineAttr(kVerdictAttr),
        "     Leider  hast  du  Dich  verrechnet !     ", InlineAt(sheet.firstQuotient - 3, r + 1),
        InlineAttr(kit::kWrongAnswerAttr), " f  ", InlineAttr(kHiddenAttr));
  // The work moves 3 columns to the right per step but this column only 1, so its distance from
  // the units shrinks by 2 each time: with 3 steps it is 9, 7 and 5. Whatever the count, the last
  // distance is 5.
  const int c1 = sheet.Step(1).units + 2 * count + 3;
  for (int step = 1; step <= count; ++step) {
    const DivisionStep& s = sheet.Step(step);
    const int ck = c1 + (step - 1);
    // One choice of colour covers digit, product and rule, because the product follows from the
    // digit. The product is below ten times the divisor and so fits d + 1 places.
    Write(typedDigits[step] != s.digit ? InlineColour(kit::kLightRed) : InlineAttr(kHiddenAttr),
          InlineAt(sheet.QuotientColumn(step), r + 1), s.digit,
          InlineAt(ck - 1, sheet.ProductRow(step)), "<- ", kit::Num(s.product, d + 1),
          InlineAt(ck + 1, sheet.LineRow(step)), Rule(d + 3));
    Write(InlineColour(remainderRight[step] ? kit::kBlue : kit::kLightRed),
          InlineAt(ck, sheet.RemainderRow(step)), "<-", kit::Num(s.remainder, d + 1));
    if (sheet.BringsDown(step)) Write(sheet.NextDigit(step));
    Write(InlineColour(kit::kBlue));
  }
  Write(" ", InlineAttr(kit::kWrongAnswerAttr), " Rest ", InlineAttr(panelAttr_));
  return true;
}

}  // namespace

bool AskDivisionSettings(int& divisorDigits, int& dividendDigits) {
  Write(InlineAt(3, 4), "Stellen Divisor (1..4):", InlineColour(kit::kLightCyan));
  const char d = kit::WaitForSettingKey(27, 4, '1', '4');
  if (d == kit::kEsc) return false;
  const int divisor = d - '0';
  // Allows 2 to 5 quotient digits and no dividend above 8 digits: a divisor of 1 digit gives 3 to
  // 6, 2 give 4 to 7, 3 give 5 to 8 and 4 give 6 to 8.
  const int largest = divisor <= 3 ? divisor + 5 : 8;
  Write(InlineAt(35, 4), InlineColour(kit::kWhite), "Dividend (", divisor + 2, "..", largest,
        "):", InlineColour(kit::kLightCyan));
  const char n = kit::WaitForSettingKey(53, 4, static_cast<char>('0' + divisor + 2),
                                        static_cast<char>('0' + largest));
  if (n == kit::kEsc) return false;
  // Stored only after both keys, so Esc at either prompt leaves the caller's settings as they
  // were.
  divisorDigits = divisor;
  dividendDigits = n - '0';
  return true;
}

void DivisionTeacher(int mode) {
  DivisionTeacherImpl teacher;
  RunTeacher(teacher, mode);
}

}  // namespace teacher
