/*
 * Teaches written multiplication in four modes: worked examples, the pupil's own factors, practice
 * step by step and practice corrected at the end. MultiplicationTeacher hands an object to
 * RunTeacher, which works through the Teacher interface; the settings a_, b_ and type_ carry over
 * from the questions to the lesson. A lesson gets its factors, lays out a sheet and then takes one
 * of two ways: partial products and their sum for a multiplier of several digits, or digit by
 * digit with a carry for a single digit. Esc during an entry travels up as false or an empty
 * optional and ends the lesson at once.
 */
#include "teacher/multiplication_teacher.h"

#include <array>
#include <optional>
#include <string>

#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/keys.h"
#include "kit/level_choice.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "platform/console.h"
#include "teacher/examples_boxes.h"
#include "teacher/leftward_entry.h"
#include "teacher/multiplication.h"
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

constexpr uint8_t kDigitBoxAttr = kit::Attr(kit::kBlue, kit::kCyan);         // 49
constexpr uint8_t kHintFieldAttr = kit::Attr(kit::kWhite, kit::kGreen);      // 47
constexpr uint8_t kHintMessageAttr = kit::Attr(kit::kLightRed, kit::kBlue);  // 28
// The labels cover columns 13 to 66, so the border drawn over them must be at least 54 long.
constexpr int kLegendBorder = 56;
// Four partial products and the final product, so b_ must not exceed 4 where the corrections are
// kept.
constexpr int kMaxCorrections = 5;

// Indexed by the mode's number minus 1, so the rows must keep the order of the Mode values.
constexpr ModePanel kPanels[] = {
    {5, 5, 72, 19, 18},
    {3, 5, 76, 19, 24},
    {3, 5, 76, 19, 22},
    {3, 5, 76, 19, 22},
};

// The pause key of the worked examples, and the border drawn over it again in the panel's
// colours; the attribute stays as it was.
bool PauseOnBorder() {
  // On false the border is left as it is, because the caller ends the lesson.
  if (!PauseKey(30, kBorderRow, kKeyAttr)) return false;
  const kit::AttributeScope keep;
  Write(InlineAt(30, kBorderRow), InlineAttr(PanelAttr(Mode::kExamples)), Rule(13));
  return true;
}

// Places count from 1 at the left: place 1 of "347" gives 3. A place outside the text throws from
// at().
int DigitAt(const std::string& text, int place) {
  return text.at(place - 1) - '0';
}

// A digit text of any length at the digit pitch, leftwards from column, ms after each digit.
void WriteLongDigits(int column, int row, const std::string& text, int ms) {
  const int count = static_cast<int>(text.size());
  for (int k = 0; k < count; ++k) {
    // The last character goes first: "408" at column 40 puts 8 at 40, 0 at 37 and 4 at 34.
    Write(InlineAt(column - kDigitPitch * k, row), text[count - 1 - k]);
    platform::Pause(ms);
  }
}

// "multipliziere" beside the marker row in colour, then the mode's panel attribute.
void WriteMultiplyLabel(const MultiplicationSheet& s, Mode mode, int colour) {
  // The label starts just right of the 3 * width + 5 blanks that clear the marker row between
  // partial products, so it survives them. The wider blanks before the addition, 3 * width + 20,
  // take it away too.
  Write(InlineAt(s.left + kDigitPitch * s.width + 6, s.MarkerRow()), InlineColour(colour),
        "multipliziere", InlineAttr(PanelAttr(mode)));
}

// Practice: the marker over the multiplier digit of partial product k and what it asks
// beside the product's row; white afterwards.
void WritePartialPrompt(const MultiplicationSheet& s, int k, int32_t multiplicand, int digit) {
  // The blanks reach past the last multiplier digit and so remove the marker of the previous
  // partial product wherever it stood.
  Write(InlineAt(s.left, s.MarkerRow()), Blanks(kDigitPitch * s.width + 5),
        InlineAt(s.MultiplierMarker(k), s.MarkerRow()), InlineColour(kit::kYellow), "▼",
        InlineAt(s.PartialUnits(k) + 6, s.PartialRow(k)), InlineColour(kit::kLightCyan), "<── ",
        multiplicand, " * ", InlineColour(kit::kYellow), digit, InlineColour(kit::kWhite));
}

// Holds the settings between the questions and the lessons. The lesson methods return true when
// the problem was worked to its end and false when it was broken off, in which case the screen
// stays as it stood.
class MultiplicationTeacherImpl : public Teacher {
 public:
  void DrawChoiceBox(Mode /*mode*/) override { SchemaTypesBox(); }
  bool AskSettings(Mode mode) override;
  // Relies on the modes being numbered from 1 without gaps.
  ModePanel Panel(Mode mode) const override { return kPanels[static_cast<int>(mode) - 1]; }
  bool Examples() override;
  bool OwnProblem() override;
  bool PracticeWithHints() override;
  bool PracticeWithoutHints() override;

 private:
  // A random problem laid out for mode: the factors, " *" and the rule under them.
  MultiplicationSheet LayOut(Mode mode, const MultiplicationProblem& problem) const;
  // Draws factors that are already known as text; ruleLength is in columns, not digits. The
  // sheet's a must equal the length of multiplicand, or the multiplier would not line up with its
  // marker.
  void WriteProblem(const MultiplicationSheet& sheet, const std::string& multiplicand,
                    const std::string& multiplier, int ruleLength) const;
  // A partial product or the product typed under the three-attempt rule; what it adds to
  // the attempts, nothing for Esc.
  std::optional<int> PracticeStep(int64_t expected, int column, int row, int places,
                                  std::function<void(const LeftwardDigits&)> marker) const;
  // One digit product of a one-digit multiplier with its carry, typed in the hint bar.
  std::optional<int> PracticeDigitStep(int expected, int column) const;

  // Digits of the multiplicand, digits of the multiplier and schema type. AskSettings sets them,
  // except that OwnProblem takes a_ and b_ from the factors typed.
  int a_ = 2, b_ = 1, type_ = 1;
};

bool MultiplicationTeacherImpl::AskSettings(Mode mode) {
  // The pupil's own factors decide the number of digits, so this mode asks for the type alone.
  if (mode == Mode::kOwnProblems) {
    Write(InlineAt(5, 4), InlineColour(kit::kWhite), "Typ: ", InlineColour(kit::kLightCyan));
    const char type = kit::WaitForSettingKey(10, 4, '1', '3');
    // Tested before type_ is written, so Esc keeps the former type.
    if (type == kit::kEsc) return false;
    type_ = type - '0';
    return true;
  }
  return AskMultiplicationSettings(3, a_, b_, type_);
}

void MultiplicationTeacherImpl::WriteProblem(const MultiplicationSheet& sheet,
                                             const std::string& multiplicand,
                                             const std::string& multiplier, int ruleLength) const {
  WriteSpacedDigits(sheet.left, sheet.problemRow, false, 1, multiplicand);
  // Has no position of its own: it continues where the multiplicand left the cursor, so nothing
  // may be written in between.
  Write("  *");
  WriteSpacedDigits(sheet.left + kDigitPitch * sheet.a + 3, sheet.problemRow, false, 1, multiplier);
  Write(InlineAt(sheet.left, sheet.LineRow()), Rule(ruleLength));
}

MultiplicationSheet MultiplicationTeacherImpl::LayOut(Mode mode,
                                                      const MultiplicationProblem& problem) const {
  // The width is a_ + b_ even when the product has one digit less, as with 12 * 34 = 408, so the
  // layout does not depend on the result.
  const MultiplicationSheet sheet = LayOutMultiplication(mode, a_, b_, a_ + b_, type_);
  WriteProblem(sheet, problem.multiplicandText, problem.multiplierText,
               kDigitPitch * (sheet.width + 1));
  return sheet;
}

bool MultiplicationTeacherImpl::Examples() {
  const uint8_t panelAttr = PanelAttr(Mode::kExamples);
  const MultiplicationProblem problem = MakeMultiplication(a_, b_);
  const MultiplicationSheet s = LayOut(Mode::kExamples, problem);
  const int marker = s.MarkerRow();
  platform::Pause(250);
  if (b_ >= 2) {
    WriteMultiplyLabel(s, Mode::kExamples, kit::kBlue);
    // One round per multiplier digit: move the marker, name the multiplication, wait, then write
    // the partial product from its units leftwards. The sheet supplies the digit and the columns
    // for the schema type, so the loop is the same for all three.
    for (int k = 1; k <= b_; ++k) {
      const int digit = DigitAt(problem.multiplierText, s.MultiplierPlace(k));
      const int units = s.PartialUnits(k);
      Write(InlineAt(s.left, marker), Blanks(kDigitPitch * s.width + 5),
            InlineAt(s.MultiplierMarker(k), marker), InlineColour(kit::kBlue), "▼",
            InlineAt(units + 6, s.PartialRow(k)), InlineColour(kit::kLightCyan), "<── ",
            problem.multiplicand, " * ", InlineAttr(kTitleAttr), " ", digit, " ",
            InlineAttr(kDigitBoxAttr));
      platform::Pause(1000);
      WriteSpacedDigits(units, s.PartialRow(k), true, 2,
                        std::to_string(problem.multiplicand * digit));
      if (!PauseOnBorder()) return false;
    }
    const int column = s.ProductColumn();
    // Twenty extra blanks also remove the label beside the marker row, since multiplying is over
    // and adding begins.
    Write(InlineAt(s.left, marker), Blanks(kDigitPitch * s.width + 20),
          InlineAt(s.SumLineColumn(), s.SumLineRow()), Rule(kDigitPitch * (s.a + s.b)),
          InlineAt(column + 5, s.ProductRow()), InlineColour(kit::kBlue), "<──  addiere");
    platform::Pause(2000);
    WriteSpacedDigits(column, s.ProductRow(), true, 5, problem.productText);
    Write(InlineAt(column + 5, s.ProductRow()), InlineColour(kit::kWhite), "<──  S u m m e",
          InlineAt(column + 10, s.ProductRow() + 1), InlineColour(kit::kBlue), "der Teilprodukte");
  } else {
    const int T1 = s.LineRow();
    int carry = 0, p = 0;
    // Works from the units to the leading digit. For 47 * 6, the 7 gives 42: write 2, carry 4. The
    // 4 gives 24 + 4 = 28: write 8, and the 2 left over goes in front, making 282.
    for (int k = a_; k >= 1; --k) {
      const int digit = DigitAt(problem.multiplicandText, k);
      Write(InlineAt(s.left, marker), Blanks(kDigitPitch * a_),
            InlineAt(s.MultiplicandMarker(k), marker), InlineColour(kit::kBlue), "▼");
      p = problem.multiplier * digit;
      Write(InlineAt(6, 15), InlineAttr(kit::kTaskBarAttr), Blanks(61));
      platform::Pause(300);
      Write(InlineAt(8, 15), problem.multiplier, " * ", digit, " = ", p);
      if (carry > 0) {
        p += carry;
        Write(" plus ", carry, " im Sinn: ", p);
      }
      // At the leading digit no carry is passed on, so the whole number is named; before that just
      // its last digit.
      Write("  ──>  ", InlineColour(kit::kWhite), k == 1 ? p : p % 10, " hin");
      carry = p / 10;
      if (carry > 0 && k > 1) Write(" und ", carry, " im Sinn");
      const int column = s.DigitColumn(k);
      Write(InlineAttr(panelAttr), InlineAt(column, T1 + 1), p % 10);
      // The note goes one pitch to the left, under the digit that will need the carry; the leading
      // digit has no such neighbour.
      if (carry > 0 && k > 1)
        Write(InlineAt(column - kDigitPitch, T1 + 3), InlineColour(kit::kBlue), carry,
              InlineAt(column - kDigitPitch, T1 + 4), "▲", Blanks(12),
              InlineAt(column - kDigitPitch, T1 + 5), InlineColour(kit::kLightCyan),
              "└──  M e r k e", Blanks(12), InlineAttr(panelAttr));
      // After the leading digit there is no pause, as the last carry and the closing label follow
      // directly.
      if (k > 1 && !PauseOnBorder()) return false;
    }
    // p still holds the sum of the leading digit; its tens become the first digit of the product.
    if (p > 9) Write(InlineAt(s.DigitColumn(1) - kDigitPitch, T1 + 1), p / 10);
  }
  Write(InlineAt(30, 17), InlineAttr(kDoneAttr), "[  fertig!  ]", InlineAttr(panelAttr));
  return true;
}

bool MultiplicationTeacherImpl::OwnProblem() {
  const uint8_t panelAttr = PanelAttr(Mode::kOwnProblems);
  WriteOwnProblemLegend(" 1. Faktor  *  2. Faktor   =   Produkt  ", panelAttr);
  int32_t multiplicand = 0, multiplier = 0;
  Write(InlineAt(58, 10), "<┘", InlineAt(20, 10), "1. Faktor (2..8 Stellen):  ");
  // Asks again for numbers below 10, because the first factor needs two digits; a true result
  // means Esc and ends the lesson.
  do {
    if (kit::ReadLongField(48, 10, 8, multiplicand)) return false;
  } while (multiplicand < 10);
  Write(InlineAt(58, 10), "  ", InlineAt(58, 12), "<┘", InlineAt(20, 12),
        "2. Faktor (1..8 Stellen):  ");
  do {
    if (kit::ReadLongField(48, 12, 8, multiplier)) return false;
  } while (multiplier < 1);
  const std::string m = std::to_string(multiplicand), n = std::to_string(multiplier);
  // The lengths come from the numbers, not from the keys typed, so leading zeros do not count.
  a_ = static_cast<int>(m.size());
  b_ = static_cast<int>(n.size());
  // Up to nine digits in both factors together keep the product below 1,000,000,000. Longer ones
  // are multiplied as text and written by WriteLongDigits.
  const bool longProduct = a_ + b_ > 9;
  const std::string product =
      longProduct ? MultiplyDigitStrings(m, n) : std::to_string(int64_t{multiplicand} * multiplier);
  const int width = static_cast<int>(product.size());

  EraseOwnProblemLegend();
  const MultiplicationSheet s = LayOutMultiplication(Mode::kOwnProblems, a_, b_, width, type_);
  // The rule follows the factors' digits, since width can be one smaller here.
  WriteProblem(s, m, n, kDigitPitch * (a_ + b_ + 1));
  platform::Pause(500);
  // The prompts go before the partial products come, which can use the same rows: with two
  // multiplier digits they stand in rows 9 and 10.
  Write(InlineAt(20, 10), Blanks(40), InlineAt(20, 12), Blanks(40));
  const int marker = s.MarkerRow();
  if (b_ >= 2) {
    for (int k = 1; k <= b_; ++k) {
      const int digit = DigitAt(n, s.MultiplierPlace(k));
      const int units = s.PartialUnits(k);
      // When the product is one digit shorter than both factors together, width is too, so ten
      // extra columns are needed to reach the rightmost marker.
      Write(InlineAt(s.left, marker), Blanks(kDigitPitch * width + 10),
            InlineAt(s.MultiplierMarker(k), marker), InlineColour(kit::kYellow), "▼",
            InlineAt(units + 5, s.PartialRow(k)), InlineColour(kit::kBlack), "<─ ", multiplicand,
            " * ", digit, InlineColour(kit::kYellow));
      platform::Pause(1000);
      // An eight-digit factor times 9 is at most 899,999,991, which still fits 32 bits.
      WriteSpacedDigits(units, s.PartialRow(k), true, 2, std::to_string(multiplicand * digit));
      platform::Pause(500);
    }
    const int column = s.ProductColumn();
    Write(InlineAt(s.left, marker), Blanks(kDigitPitch * width + 10), InlineColour(kit::kWhite),
          InlineAt(s.left + s.offset - 1, s.SumLineRow()), Rule(kDigitPitch * (a_ + b_)),
          InlineAt(column + 5, s.ProductRow()), InlineColour(kit::kYellow), "<──  addiere");
    platform::Pause(500);
    if (longProduct)
      WriteLongDigits(column, s.ProductRow(), product, 100);
    else
      WriteSpacedDigits(column, s.ProductRow(), true, 3, product);
    Write(InlineAt(column + 5, s.ProductRow()), Blanks(12));
  } else {
    const int T1 = s.LineRow();
    Write(InlineAt(8, 9), InlineColour(kit::kYellow), "Produkt        Übertrag", InlineAt(44, 9),
          "Schreiben     Merken");
    int carry = 0, p = 0;
    for (int k = a_; k >= 1; --k) {
      const int digit = DigitAt(m, k);
      // The units digit takes row 10 and later digits follow below; eight digits end in row 17,
      // just above the closing label.
      const int row = 10 + (a_ - k);
      Write(InlineAt(s.left, marker), Blanks(kDigitPitch * a_),
            InlineAt(s.MultiplicandMarker(k), marker), InlineColour(kit::kYellow), "▼");
      // With 6 * 47 the table shows 42, write 2, keep 4; then 24 plus 4 is 28, written in full.
      p = multiplier * digit;
      Write(InlineAt(8, row), InlineColour(kit::kBlack), multiplier, " * ", digit, " = ",
            kit::Num(p, 2));
      if (carry > 0) {
        p += carry;
        Write("     plus ", carry, "    ", p);
      }
      Write(InlineAt(39, row), "──>     ", InlineColour(kit::kYellow),
            kit::Num(k == 1 ? p : p % 10, 2));
      carry = p / 10;
      // Nothing is kept at the leading digit, where the full sum has already been shown.
      if (carry > 0 && k > 1) Write(InlineAt(60, row), carry);
      Write(InlineAttr(panelAttr), InlineAt(s.DigitColumn(k), T1 + 1), p % 10);
      if (k != 1) platform::Pause(1000);
    }
    if (p > 9) Write(InlineAt(s.DigitColumn(1) - kDigitPitch, T1 + 1), p / 10);
    Write(InlineAt(s.left, marker), Blanks(kDigitPitch * a_));
  }
  Write(InlineAt(32, 18), InlineAttr(kDoneAttr), "[  fertig!  ]", InlineAttr(panelAttr));
  return true;
}

std::optional<int> MultiplicationTeacherImpl::PracticeStep(
    int64_t expected, int column, int row, int places,
    std::function<void(const LeftwardDigits&)> marker) const {
  // Prompts and messages share this column, right of the number, so that clearing the entry does
  // not touch them.
  const int messages = column + 6;
  LeftwardOptions options;
  options.withLegend = true;
  options.legendBorderLength = kLegendBorder;
  options.marker = std::move(marker);
  AttemptStep step;
  step.expected = expected;
  // The callbacks hold references to locals of this method, so the step has to be run before it
  // returns.
  step.read = [&]() -> std::optional<int64_t> {
    // Removes the digits of an earlier attempt: from column 3 the blanks end two columns after the
    // units, short of the prompt.
    Write(InlineAt(3, row), Blanks(column));
    const int64_t typed = ReadDigitsLeftward(column, row, places, options);
    // The -1 for Esc must be turned into an empty result here, or it would count as a wrong
    // number.
    if (typed == kEntryEscaped) return std::nullopt;
    return typed;
  };
  step.showTryAgain = [&](int wrongSoFar) {
    Write(InlineAt(messages, row + 1), InlineColour(kit::kLightRed), "Rechne nochmal !",
          InlineColour(kit::kWhite));
    // Two wrong attempts leave one more, which is announced on a row of its own.
    if (wrongSoFar == 2) Write(InlineAt(messages, row + 2), "Letzter Versuch !");
  };
  step.clearMessages = [&]() {
    Write(InlineAt(messages, row + 1), Blanks(16), InlineAt(messages, row + 2), Blanks(17));
  };
  step.showFailure = [&]() {
    Write(InlineAt(messages, row + 1), '\a', "Leider falsch !");
    platform::Pause(700);
    // The last wrong digits are blanked first, since the right result may be shorter and would
    // leave some of them standing.
    Write(InlineAt(3, row), Blanks(column));
    WriteSpacedDigits(column, row, true, 2, std::to_string(expected));
  };
  const std::optional<int> counted = RunAttemptStep(step);
  // Thirteen blanks cover the longest prompt, an arrow with a five-digit multiplicand and one
  // digit. After Esc the screen is left alone.
  if (counted) Write(InlineAt(messages, row + 1), Blanks(16), InlineAt(messages, row), Blanks(13));
  return counted;
}

std::optional<int> MultiplicationTeacherImpl::PracticeDigitStep(int expected, int column) const {
  const uint8_t panelAttr = PanelAttr(Mode::kPracticeWithHints);
  constexpr int kRow = 15;
  // ReadLongField is not part of the leftward entry loop, so the labels are drawn here, once for
  // all attempts.
  DrawEntryLegend();
  AttemptStep step;
  step.expected = expected;
  step.read = [&]() -> std::optional<int64_t> {
    Write(InlineAttr(kHintFieldAttr));
    int32_t typed = 0;
    const bool escaped = kit::ReadLongField(column, kRow, 2, typed);
    // Comes before the test for Esc, so the field's colour is not left behind on either way out.
    Write(InlineAttr(panelAttr));
    if (escaped) return std::nullopt;
    return typed;
  };
  step.showTryAgain = [&](int wrongSoFar) {
    Write(InlineAt(column, kRow + 1), InlineAttr(kHintMessageAttr), "Rechne nochmal !");
    if (wrongSoFar == 2) Write(InlineAt(column, kRow + 2), "Letzter Versuch !");
    Write(InlineAttr(panelAttr));
    platform::Pause(1000);
  };
  step.clearMessages = [&]() {
    Write(InlineAt(column, kRow + 1), Blanks(17), InlineAt(column, kRow + 2), Blanks(17));
  };
  step.showFailure = [&]() {
    Write(InlineAt(column, kRow + 1), '\a', "Leider falsch !");
    platform::Pause(1000);
    // The two blanks clear a wrong two-digit number when the expected one has a single digit.
    Write(InlineAt(column, kRow), InlineAttr(kHintFieldAttr), Blanks(2), InlineAt(column, kRow),
          expected, InlineAttr(panelAttr));
  };
  const std::optional<int> counted = RunAttemptStep(step);
  // On Esc the labels stay on the border, as they do in ReadLeftward.
  if (counted) {
    EraseEntryLegend(kLegendBorder);
    Write(InlineAt(column, kRow + 1), Blanks(16));
  }
  return counted;
}

bool MultiplicationTeacherImpl::PracticeWithHints() {
  const Mode mode = Mode::kPracticeWithHints;
  const uint8_t panelAttr = PanelAttr(mode);
  const MultiplicationProblem problem = MakeMultiplication(a_, b_);
  const MultiplicationSheet s = LayOut(mode, problem);
  const int marker = s.MarkerRow();
  const int T1 = s.LineRow();
  // The attempts of all steps are added up, and the tally shows the steps and the attempts beyond
  // one for a step.
  int attempts = 0, steps = 0;
  WriteMultiplyLabel(s, mode, kit::kYellow);
  if (b_ >= 2) {
    for (int k = 1; k <= b_; ++k) {
      const int digit = DigitAt(problem.multiplierText, s.MultiplierPlace(k));
      const int units = s.PartialUnits(k);
      WritePartialPrompt(s, k, problem.multiplicand, digit);
      // One place more than the multiplicand has, for the last carry: 99 * 9 = 891. The marker
      // blanks just the columns over the multiplicand, so the one over the multiplier digit stays
      // during the entry.
      const std::optional<int> counted =
          PracticeStep(int64_t{problem.multiplicand} * digit, units, s.PartialRow(k), a_ + 1,
                       MultiplicandMarker(s.left, marker, a_));
      if (!counted) return false;
      attempts += *counted;
    }
    const int column = s.ProductColumn();
    Write(InlineAt(s.left, marker), Blanks(kDigitPitch * s.width + 20),
          InlineAt(s.SumLineColumn(), s.SumLineRow()), Rule(kDigitPitch * (a_ + b_)),
          InlineAt(column + 5, s.ProductRow()), InlineColour(kit::kYellow), "<──  addiere",
          InlineAttr(panelAttr));
    // The sum has no digit of its own in the multiplicand, so an empty marker function is passed.
    const std::optional<int> counted =
        PracticeStep(problem.product, column, s.ProductRow(), s.width, {});
    if (!counted) return false;
    attempts += *counted;
    // The addition prompt begins one column left of what PracticeStep clears, so it is removed
    // here.
    Write(InlineAt(column + 5, s.ProductRow()), Blanks(12));
    // The partial products and their sum.
    steps = b_ + 1;
  } else {
    int carry = 0;
    for (int k = a_; k >= 1; --k) {
      const int digit = DigitAt(problem.multiplicandText, k);
      const int column = s.DigitColumn(k);
      // The blinking underscore shows where the digit asked for will go; it is overwritten once
      // the step is done.
      Write(InlineAt(s.left, marker), Blanks(kDigitPitch * a_),
            InlineAt(s.MultiplicandMarker(k), marker), InlineColour(kit::kYellow), "▼",
            InlineAt(column, T1 + 1), InlineColour(kit::kWhite | kit::kBlinkBit), "_",
            InlineAttr(panelAttr));
      // The pupil types the product with the carry already added: for 47 * 6 the answers are 42
      // and then 28, and the line below shows 2 and 8.
      const int p = problem.multiplier * digit;
      Write(InlineAt(18, 15), InlineAttr(kHintFieldAttr), Blanks(40), InlineAt(20, 15),
            problem.multiplier, "  *  Stelle (▼) ");
      if (carry > 0) Write(" +  Übertrag ");
      Write(" =  ");
      // The question is longer when a carry is mentioned, so the field is placed where the text
      // ended. This must be read before anything else is written.
      const int field = platform::Screen().CursorColumn();
      Write(InlineAttr(panelAttr));
      const std::optional<int> counted = PracticeDigitStep(p + carry, field);
      if (!counted) return false;
      attempts += *counted;
      platform::Pause(500);
      // The right digit is written even after three wrong attempts, so the following steps build
      // on correct values.
      Write(InlineAt(column, T1 + 1), InlineColour(kit::kWhite), (p + carry) % 10);
      carry = (p + carry) / 10;
      if (carry > 0 && k > 1) {
        platform::Pause(500);
        // The carry is noted under the digit handled next, where it will be needed.
        const int box = column - kDigitPitch;
        Write(InlineAt(box, T1 + 2), InlineColour(kit::kYellow), carry, Blanks(12),
              InlineAt(box, T1 + 3), "▲", Blanks(12), InlineAt(box, T1 + 4), "└──  M e r k e",
              Blanks(12), InlineAttr(panelAttr));
      }
      if (k > 1) platform::Pause(2000);
    }
    // What remains after the leading digit is the first digit of the product; without a carry the
    // place stays empty.
    if (carry > 0) Write(InlineAt(s.DigitColumn(1) - kDigitPitch, T1 + 1), carry);
    Write(InlineAt(s.left, marker), Blanks(40));
    // Clears the three rows of the carry note so that the finished problem stands alone.
    for (int row = T1 + 2; row <= T1 + 4; ++row) Write(InlineAt(s.left, row), Blanks(35));
    Write(InlineAt(18, 15), Blanks(40));
    steps = a_;
  }
  Write(InlineAt(32, 17), InlineAttr(kVerdictAttr), "[  fertig!  ]", InlineAttr(panelAttr));
  WriteTally(8, T1 - 3, steps, attempts - steps);
  return true;
}

bool MultiplicationTeacherImpl::PracticeWithoutHints() {
  const Mode mode = Mode::kPracticeWithoutHints;
  const uint8_t panelAttr = PanelAttr(mode);
  const MultiplicationProblem problem = MakeMultiplication(a_, b_);
  const MultiplicationSheet s = LayOut(mode, problem);
  const int marker = s.MarkerRow();
  const int T1 = s.LineRow();
  bool wrong = false;
  std::array<int64_t, kMaxCorrections> corrections;
  // -1 means no correction. Zero would not do, because a multiplier such as 30 has a partial
  // product of 0.
  corrections.fill(-1);
  LeftwardOptions options;
  options.withLegend = true;
  options.legendBorderLength = kLegendBorder;
  // One marker function serves all partial products: it works from the places that remain, and
  // these start at a_ + 1 in every entry.
  options.marker = MultiplicandMarker(s.left, marker, a_);
  WriteMultiplyLabel(s, mode, kit::kYellow);
  if (b_ >= 2) {
    for (int k = 1; k <= b_; ++k) {
      const int digit = DigitAt(problem.multiplierText, s.MultiplierPlace(k));
      const int units = s.PartialUnits(k);
      const int64_t q = int64_t{problem.multiplicand} * digit;
      WritePartialPrompt(s, k, problem.multiplicand, digit);
      const int64_t typed = ReadDigitsLeftward(units, s.PartialRow(k), a_ + 1, options);
      if (typed == kEntryEscaped) return false;
      // A wrong partial product is just noted; the pupil goes on without being told and sees the
      // corrections after the sum.
      if (typed != q) {
        wrong = true;
        corrections[k - 1] = q;
      }
      Write(InlineAt(units + 6, s.PartialRow(k)), Blanks(13));
    }
    const int column = s.ProductColumn();
    Write(InlineAt(s.SumLineColumn(), s.SumLineRow()), Rule(kDigitPitch * (a_ + b_)),
          InlineAt(column + 5, s.ProductRow()), InlineColour(kit::kYellow), "<──  addiere",
          InlineAttr(panelAttr));
    // Keeps the labels and border length but drops the marker, which belongs to the multiplicand's
    // digits.
    LeftwardOptions plain = options;
    plain.marker = {};
    const int64_t typed = ReadDigitsLeftward(column, s.ProductRow(), s.width, plain);
    if (typed == kEntryEscaped) return false;
    if (typed != problem.product) {
      wrong = true;
      // Slot b_ follows the b_ partial products, which use 0 to b_ - 1.
      corrections[b_] = problem.product;
    }
    // Sets the colour for the corrections below, which name none themselves.
    Write(InlineAt(column + 5, s.ProductRow()), Blanks(12), InlineColour(kit::kLightRed));
    if (corrections[b_] >= 0)
      WriteSpacedDigits(column, s.ProductRow() + 1, true, 1, problem.productText);
    for (int k = 1; k <= b_; ++k)
      if (corrections[k - 1] >= 0)
        Write(InlineAt(s.PartialUnits(k) + (type_ == 3 ? 3 : 2), s.PartialRow(k)), "<─ ",
              corrections[k - 1]);
  } else {
    const int column = s.DigitColumn(a_);
    // With one multiplier digit the product is typed in one go, the carries kept in the head; a_ +
    // 1 places are enough, as 99999 * 9 has six digits.
    const int64_t typed = ReadDigitsLeftward(column, T1 + 1, a_ + 1, options);
    if (typed == kEntryEscaped) return false;
    wrong = typed != problem.product;
    Write(InlineAt(s.left, marker), Blanks(40), InlineColour(kit::kLightRed));
    // The right product goes one row below the typed one at the same columns, so the digits can be
    // compared.
    if (wrong) WriteSpacedDigits(column, T1 + 2, true, 1, problem.productText);
  }
  Write(InlineAt(32, 17), InlineAttr(kVerdictAttr), "[  fertig!  ]");
  // The verdict uses the colours set for the closing label, so the panel's attribute is restored
  // after it.
  if (wrong)
    Write(InlineAt(14, T1 - 3), "        Leider  hast  Du  Dich  verrechnet !      ");
  else
    Write(InlineAt(17, T1 - 3), "       Du  hast  richtig  gerechnet !       ");
  Write(InlineAttr(panelAttr));
  return true;
}

}  // namespace

// Reads three single keys and stores them together at the end, so Esc at any question leaves a, b
// and type as they were. types must lie between 1 and 9, as the highest key is formed by adding it
// to '0'.
bool AskMultiplicationSettings(int types, int& a, int& b, int& type) {
  Write(InlineColour(kit::kWhite), InlineAt(3, 4), "Stellen Multiplikand 2..5:", InlineAt(32, 4),
        "Multiplikator 1..4:", InlineAt(54, 4), "Typ:", InlineColour(kit::kLightCyan));
  const char multiplicand = kit::WaitForSettingKey(29, 4, '2', '5');
  if (multiplicand == kit::kEsc) return false;
  const char multiplier = kit::WaitForSettingKey(51, 4, '1', '4');
  if (multiplier == kit::kEsc) return false;
  const char schema = kit::WaitForSettingKey(58, 4, '1', static_cast<char>('0' + types));
  if (schema == kit::kEsc) return false;
  a = multiplicand - '0';
  b = multiplier - '0';
  type = schema - '0';
  return true;
}

// The object lives for one call, so the settings begin again at 2 by 1 digits and type 1 whenever
// the teacher is started.
void MultiplicationTeacher(int mode) {
  MultiplicationTeacherImpl teacher;
  RunTeacher(teacher, mode);
}

}  // namespace teacher
