/*
 * Runs a training in which the pupil says, divisor by divisor, whether a test number is divisible.
 * RunTrainingSeries works through the overrides of the series object: ChooseSettings draws the
 * rules and the bar of divisors and stores the level, BeginProblems clears the rules away, and
 * AskProblem fills one row with a number and its marks and returns the points. The stored level
 * steers the test numbers, the allowance and the evaluation, so it has to be chosen before the
 * problems run.
 */
#include <string>

#include "divisors/series_parts.h"
#include "divisors/training_problems.h"
#include "divisors/trainings.h"
#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/level_choice.h"
#include "kit/panels.h"
#include "kit/problem_grid.h"
#include "kit/screen_state.h"
#include "kit/training_series.h"
#include "kit/write.h"
#include "platform/random.h"

namespace divisors {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::Write;

struct Rule {
  const char* label;
  const char* text;
};

// The labels are padded to five characters so that the rule texts start in the same column.
constexpr Rule kRules[] = {
    {"2    ", "   bei  Endziffer   0,  2,  4,  6,  8;"},
    {"5    ", "   bei  Endziffer   0,  5;"},
    {"3 (9)", "   falls ihre Quersumme durch 3 (9) teilbar ist;"},
    {"4    ", "   falls das 2-stellige Ende durch 4 teilbar ist;"},
    {"6    ", "   falls sie durch  2 und 3  teilbar ist;"},
    {"11   ", "   falls  11  ihre alternierende Quersumme teilt."},
};

void DrawRules() {
  kit::WindowScope window;
  // Positions after this count from the panel's corner at (6, 8): row 4, the first rule, is screen
  // row 11.
  kit::OpenPanel(6, 8, 70, 15, 1, 3, 15, 15);
  Write(InlineAt(24, 1), "< E r k l ä r u n g >", InlineAt(6, 2), InlineColour(kit::kYellow),
        "Eine  natürliche  Zahl  ist  teilbar  durch:");
  int row = 4;
  for (const Rule& rule : kRules) {
    Write(InlineAt(8, row), InlineColour(kit::kYellow), rule.label, InlineColour(kit::kWhite),
          rule.text);
    row += 2;
  }
}

// The J/N mark of test divisor j (0-based) stands in column 25 + 8j.
int MarkColumn(int j) {
  // Matches the bar that ChooseSettings writes from column 22: its "2" is the fourth character,
  // column 25, and its "11" starts in column 73 = 8 * 7 + 17.
  return 8 * (j + 1) + 17;
}

class DivisibilityRuleSeries : public kit::TrainingSeries {
 public:
  bool ChooseSettings(bool /*askNew: asked for every series*/) override {
    platform::SeedRandomFromClock();
    kit::ClearWorkArea();
    kit::TitleBar(2, 1, kit::kMagenta, kit::kYellow, " TEILERREGEL-TRAINING ");
    DrawRules();
    Write(InlineAt(3, 6), InlineAttr(kit::Attr(kit::kWhite, kit::kGreen)),
          " 8 Testzahlen: ", InlineAttr(kit::kTaskBarAttr), InlineAt(22, 6),
          "   2       3       4       5       6       9       11   ", InlineAt(37, 5),
          "  T e s t - T e i l e r  ");
    level_ = kit::ChooseLevel();
    // Level 0 is the answer that makes the settings fail; it is stored in level_ all the same.
    return level_ != 0;
  }

  kit::SeriesLayout Layout() const override {
    kit::SeriesLayout layout;
    layout.problemCount = kTestNumbers;
    return layout;
  }

  void DrawBanner() override {}  // the bar of test divisors stands from the start

  void BeginProblems() override {
    // This is the rectangle of the panel in DrawRules, so the rows of the problems find it empty.
    kit::ClearArea(6, 8, 70, 15);
    MarkingStatusLine("Test-Teiler mit ");
  }

  kit::ProblemOutcome AskProblem(int number) override {
    const int row = 6 + 2 * number;
    const int32_t testNumber = DrawTestNumber(level_);
    Write(InlineAt(3, row), InlineAttr(kit::kProblemAttr));
    // A blank after each digit spreads the number: 1234 becomes "1 2 3 4 ". Even ten digits end in
    // column 22, left of the first mark.
    for (char digit : std::to_string(testNumber)) Write(digit, " ");

    kit::Points points;
    for (int j = 0; j < static_cast<int>(kTestDivisors.size()); ++j) {
      const TestDivisor& test = kTestDivisors[j];
      Write(InlineAt(MarkColumn(j), row));
      // The claim is right when it agrees with the remainder, so a correct "no" earns the same
      // points as a correct "yes".
      const bool right = ReadClaimKey() == (testNumber % test.divisor == 0);
      if (right) {
        points.earned += test.rightPoints;
      } else {
        // The problem colour is set again at once, or the marks that follow would take the colour
        // of a wrong answer.
        Write(InlineAttr(kit::kWrongAnswerAttr), " f ", InlineAttr(kit::kProblemAttr));
        points.earned -= test.wrongPoints;
      }
      // Grows by the same amount whatever the answer was; wrongPoints touch only the earned
      // points.
      points.possible += test.rightPoints;
    }
    return points;
  }

  void ShowSettingsForEvaluation() override { ShowLevel(level_); }

  double Allowance() const override { return DivisibilityRuleAllowance(level_); }

 private:
  int level_ = 1;
};

}  // namespace

void DivisibilityRuleTraining() {
  DivisibilityRuleSeries series;
  kit::RunTrainingSeries(series);
}

}  // namespace divisors
