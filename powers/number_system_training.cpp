/*
 * Runs two trainings of sixteen problems: converting between decimal and a chosen base, in either
 * direction, and reading Roman numerals. Each is a series object that the kit's runner drives: the
 * settings chosen first decide which distinct numbers are drawn, and each problem then takes its
 * number from that list. The settings also fix the field widths, the positions of the marks and
 * the time allowed. The drawing functions rely on a range large enough for a full series, which
 * the permitted digit counts provide for the bases.
 */
#include "powers/number_system_training.h"

#include <algorithm>
#include <string>

#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/keys.h"
#include "kit/level_choice.h"
#include "kit/panels.h"
#include "kit/problem_grid.h"
#include "kit/prompts.h"
#include "kit/training_series.h"
#include "kit/write.h"
#include "platform/random.h"
#include "powers/base_conversion.h"
#include "powers/cursor.h"
#include "powers/number_system_screens.h"
#include "powers/power_math.h"
#include "powers/roman_numerals.h"

namespace powers {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::InlineRow;
using kit::Num;
using kit::Write;

// Two columns of eight from (3, 8) and (40, 8).
constexpr kit::GridLayout kBaseLayout{/*firstColumn=*/3, /*columnStep=*/37, /*firstRow=*/8,
                                      /*lastRow=*/22, /*rowStep=*/2};

// Draws until the series is full and drops repeats. The draw must be able to yield at least
// kNumberSystemProblems different values, or the loop never ends.
template <typename Draw>
auto DrawDistinct(Draw draw) {
  // The element type follows what draw returns, int32_t for the bases and int for the Roman
  // numbers.
  std::vector<decltype(draw())> numbers;
  while (static_cast<int>(numbers.size()) < kNumberSystemProblems) {
    const auto number = draw();
    if (std::find(numbers.begin(), numbers.end(), number) == numbers.end())
      numbers.push_back(number);
  }
  return numbers;
}

// One direction of conversion for as long as the object lives, while base and digit count are
// asked anew for each series.
class BaseSeries : public kit::TrainingSeries {
 public:
  // The marks stand five columns further right when a numeral is shown, because its digits take
  // two columns each: eight of them already fill 16 columns before the equals sign.
  explicit BaseSeries(BaseDirection direction)
      : direction_(direction),
        grid_(kBaseLayout, direction == BaseDirection::kDecimalToBase
                               ? kit::AnswerMarks{22, "Richtig", 22, "f (", ")"}
                               : kit::AnswerMarks{27, "Richtig", 27, "f (", ")"}) {}

  bool ChooseSettings(bool /*askNew: the settings are asked for every series*/) override {
    platform::SeedRandomFromClock();
    kit::ClearWorkArea();
    kit::TitleBar(2, 2, 5, 14, "SYSTEMTRAINING");
    BaseExplanationPanel();
    Write(InlineAt(3, 4), "Systembasis   B  = ", InlineAt(3, 6), InlineAttr(kit::kTaskBarAttr),
          std::string(76, ' '), InlineAt(40, 6),
          direction_ == BaseDirection::kDecimalToBase ? "Umwandlung:  Dezimal  --->  B-System"
                                                      : "Umwandlung:  B-System  --->  Dezimal",
          InlineAttr(kit::kWhite));
    kit::StatusLine(" Bitte  Z a h l  von   2  . .  8  eingeben !");
    Write(InlineColour(kit::kLightCyan));
    const char base = kit::WaitForSettingKey(23, 4, '2', '8');
    if (base == kit::kEsc) return false;
    // Set before the next question, since the permitted digit counts depend on the base: 5 to 8
    // for base 2, but 2 to 4 for base 8.
    base_ = base - '0';

    const int smallest = SmallestTrainingDigits(base_), largest = LargestTrainingDigits(base_);
    Write(InlineAt(3, 5), InlineColour(kit::kWhite), "HöchstStellenzahl: ");
    kit::StatusLine(" Bitte  Z a h l  von  " + std::to_string(smallest) + " . . " +
                    std::to_string(largest) + "  eingeben !");
    Write(InlineColour(kit::kLightCyan));
    // Building the key range from '0' works because the counts are single digits; base 2 accepts
    // the keys 5 to 8.
    const char digits = kit::WaitForSettingKey(23, 5, '0' + smallest, '0' + largest);
    if (digits == kit::kEsc) return false;
    digits_ = digits - '0';
    return true;
  }

  kit::SeriesLayout Layout() const override {
    kit::SeriesLayout layout;
    layout.problemCount = kNumberSystemProblems;
    return layout;
  }

  void DrawBanner() override {
    Write(InlineAt(5, 6), InlineAttr(kit::kTaskBarAttr), "16  A u f g a b e n");
  }

  void BeginProblems() override {
    // The rectangle of the explanation panel, which has to go before the first problem is written
    // on row 8.
    kit::ClearArea(6, 8, 70, 15);
    kit::TimeRunningLine();
    numbers_ = DrawBaseNumbers(base_, digits_);
  }

  // The grid's rows are two apart, so the base fits as a subscript on the row below each problem.
  kit::ProblemOutcome AskProblem(int number) override {
    const int32_t value = numbers_.at(number - 1);
    const std::vector<int> digits = DigitsInBase(value, base_);
    const kit::GridPlace at = grid_.Place(number);
    Write(InlineAttr(kit::kProblemAttr), InlineAt(at.column, at.row));
    if (direction_ == BaseDirection::kDecimalToBase) {
      // Five columns are enough for the value: the largest that the settings allow is 4095, from
      // six digits in base 4 or four in base 8.
      Write(Num(value, 5), " = ", InlineRow(at.row + 1), base_, InlineAt(at.column + 10, at.row));
      int32_t answer = 0;
      // The pupil types the digits of the base and the field reads them as a decimal number. The
      // comparison is therefore with NumeralInBase: for 37 in base 2 the right answer is the
      // integer 100101.
      kit::ReadSignedField(at.column + 10, at.row, digits_, answer);
      const int64_t expected = NumeralInBase(value, base_);
      grid_.Mark(at, answer == expected, expected);
      return kit::Points{answer == expected ? 1 : 0, 1};
    }
    // Two columns per digit, so the subscript that follows shows where the numeral ends. The
    // answer here is the plain decimal value.
    for (int digit : digits) Write(Num(digit, 2));
    Write(InlineRow(at.row + 1), base_, InlineAt(at.column + 17, at.row), "=  ");
    return grid_.AskSigned(at, 5, value);
  }

  double Allowance() const override { return BaseTrainingAllowance(base_, digits_, direction_); }

 private:
  BaseDirection direction_;
  kit::ProblemGrid grid_;
  // A valid pair: five is the smallest digit count for base 2.
  int base_ = 2, digits_ = 5;
  std::vector<int32_t> numbers_;
};

// Opens the rectangle that BeginProblems clears again, and returns to the full-screen window so
// that later positions are screen positions.
void DrawRomanExplanationPanel() {
  kit::OpenPanel(11, 8, 60, 14, 1, 3, 14, 14);
  Write(InlineAt(21, 1), "< E r k l ä r u n g >", InlineColour(kit::kWhite), InlineAt(4, 3),
        "Die römische Zahlendarstellung ist ein Additionssystem,", InlineAt(4, 4),
        "d.h. die  Ziffernwerte werden von  links  nach  rechts", InlineAt(4, 5), "addiert.",
        InlineAt(14, 6), "Dezimalwerte der römischen  Zahlzeichen", InlineAt(14, 7),
        "  M  │   D  │   C  │   L │  X │  V │ I ", InlineAt(14, 8),
        "─────┼──────┼──────┼─────┼────┼────┼───", InlineAt(14, 9),
        "1000 │  500 │  100 │  50 │ 10 │  5 │ 1 ", InlineAt(4, 11),
        "Falls eines der Zeichen  I, X, C  v o r  einem höheren", InlineAt(4, 12),
        "Zeichen steht, so wird es von diesem subtrahiert.", InlineAt(4, 13),
        InlineColour(kit::kYellow), "Trainiert wird die Umwandlung:  RÖM --> DEZ");
  kit::FullScreenWindow();
}

// The object outlives a single series, which is how it remembers that the explanation has been
// shown.
class RomanSeries : public kit::TrainingSeries {
 public:
  bool ChooseSettings(bool /*askNew: the level is asked for every series*/) override {
    kit::ClearWorkArea();
    // The explanation comes with the first series only.
    if (!explained_) {
      // Seeding once is enough, as later series go on with the same run of random numbers.
      platform::SeedRandomFromClock();
      kit::TitleBar(2, 1, 5, 14, " RÖM.ZAHLEN-TRAINING ");
      DrawRomanExplanationPanel();
      explained_ = true;
    }
    // Kept apart from level_ until it is known to be a level, so a cancelled choice leaves the
    // previous level in place.
    const int level = kit::ChooseLevel();
    if (level == 0) return false;
    level_ = level;
    Write(InlineAt(3, 4), InlineColour(kit::kWhite), "  S t u f e  ( ",
          InlineColour(kit::kLightCyan), level_, InlineColour(kit::kWhite), " )          ");
    return true;
  }

  kit::SeriesLayout Layout() const override {
    kit::SeriesLayout layout;
    layout.problemCount = kNumberSystemProblems;
    return layout;
  }

  void DrawBanner() override { kit::ProblemCountBanner(6, "16  A u f g a b e n"); }

  void BeginProblems() override {
    kit::ClearArea(11, 8, 60, 14);
    Write(InlineAttr(kit::kWhite), InlineAt(1, 25),
          "Bitte  r e c h n e n    . . .   die  Z e i t  läuft !");
    numbers_ = DrawRomanNumbers(level_);
  }

  // The grid is built anew for each problem because its offsets follow level_, which can change
  // between series. At level 1 the marks are 24 and 22 columns right of the problem, at level 3
  // they are 32 and 30.
  kit::ProblemOutcome AskProblem(int number) override {
    // The field and the marks stand further right at the higher levels.
    const kit::ProblemGrid grid{
        {/*firstColumn=*/2, /*columnStep=*/40, /*firstRow=*/8, /*lastRow=*/22, /*rowStep=*/2},
        {4 * level_ + 20, "ja", 4 * level_ + 18, "f(", ")"}};
    const int value = numbers_.at(number - 1);
    const kit::GridPlace at = grid.Place(number);
    Write(InlineAttr(kit::kProblemAttr), InlineAt(at.column, at.row));
    WriteRoman(value);
    // Numerals differ in length, so the cursor is set to a fixed column: 17 right of the problem
    // at level 1 and 25 at level 3.
    MoveCursor(4 * level_ + at.column + 13, at.row);
    return grid.AskSigned(at, RomanTrainingLevel(level_).answerWidth, value);
  }

  double Allowance() const override { return RomanTrainingLevel(level_).allowance; }

 private:
  bool explained_ = false;
  int level_ = 1;
  std::vector<int> numbers_;
};

}  // namespace

std::vector<int32_t> DrawBaseNumbers(int base, int digits) {
  // The power must exist, as its result is dereferenced unchecked; base and digits should come
  // from the training's ranges.
  const int32_t numbers = *CheckedPower(base, digits) - 1;
  // Random(n) gives 0 to n - 1, and the added 1 leaves out zero. Base 2 with five digits gives 1
  // to 31, so shorter numerals such as 1 and 10 also occur.
  return DrawDistinct([numbers] { return static_cast<int32_t>(1 + platform::Random(numbers)); });
}

std::vector<int> DrawRomanNumbers(int level) {
  const RomanLevel settings = RomanTrainingLevel(level);
  // Gives offset up to offset + range - 1. The range of each level has to hold at least a full
  // series of different numbers.
  return DrawDistinct([settings] { return settings.offset + platform::Random(settings.range); });
}

double BaseTrainingAllowance(int base, int digits, BaseDirection direction) {
  // The numeric value of the direction is the divisor, so renumbering the enumerators would change
  // the time allowed, and none may be 0. Base 2 with five digits gives 5 + 10 / divisor; the cast
  // to double keeps the fraction.
  return digits + static_cast<double>(base) * digits / static_cast<int>(direction);
}

void BaseTraining(BaseDirection direction) {
  BaseSeries series(direction);
  kit::RunTrainingSeries(series);
}

void RomanTraining() {
  // A single object serves all series of this call, so the explanation appears again only when the
  // training is started anew.
  RomanSeries series;
  kit::RunTrainingSeries(series);
}

}  // namespace powers
