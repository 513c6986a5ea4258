/*
 * Trains divisor sets: the pupil fills in the complementary pairs of divisors below each number
 * and closes the set with 0. The series object is handed to kit::RunTrainingSeries, which works
 * through its overrides. The level chosen first decides which numbers are drawn, and asking a
 * problem reads those numbers, so the settings, the start of the problems and the questions have
 * to come in that order. Points are counted per field, so a number with more divisors weighs more.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include "divisors/series_parts.h"
#include "divisors/training_problems.h"
#include "divisors/trainings.h"
#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/level_choice.h"
#include "kit/lines_and_frames.h"
#include "kit/panels.h"
#include "kit/problem_grid.h"
#include "kit/prompts.h"
#include "kit/screen_state.h"
#include "kit/training_series.h"
#include "kit/write.h"
#include "platform/random.h"

namespace divisors {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::Write;

// The inner block ends the WindowScope before the normal attribute is written, so that write no
// longer belongs to the panel's window.
void DrawPairsPanel() {
  {
    kit::WindowScope window;
    kit::OpenPanel(13, 9, 56, 9, 1, 3, 15, 15);
    Write(InlineAt(17, 1), "< E r k l ä r u n g >", InlineAt(8, 3), "Die Teilermenge einer Zahl",
          InlineAt(8, 5), "besteht aus Paaren ", InlineAt(8, 7), "komplementärer Teiler.",
          InlineAt(40, 3), "  T(12)", InlineAt(40, 4), "────┬────", InlineAt(40, 5), "  1 │ 12",
          InlineAt(40, 6), "  2 │  6", InlineAt(40, 7), "  3 │  4");
  }
  Write(kit::InlineNormal());
}

// One field of a pair; a wrong value is marked with the expected one just left of it.
bool AskTerm(int column, int row, int width, int32_t expected) {
  int32_t value = 0;
  kit::ReadSignedField(column, row, width, ' ', value);
  if (value == expected) return true;
  // The mark starts one column before the field and runs over the entry: with 6 expected, "f(6)"
  // covers column - 1 to column + 2. There is no second try.
  Write(InlineAt(column - 1, row), InlineAttr(kit::kWrongAnswerAttr), "f(", expected, ")",
        InlineAttr(kit::kProblemAttr));
  return false;
}

class DivisorSetSeries : public kit::TrainingSeries {
 public:
  bool ChooseSettings(bool /*askNew: asked for every series*/) override {
    platform::SeedRandomFromClock();
    kit::ClearWorkArea();
    kit::TitleBar(2, 1, kit::kMagenta, kit::kYellow, " TEILER-TRAINING ");
    DrawPairsPanel();
    level_ = kit::ChooseLevel();
    // Level 0 means that no series is wanted; it leaves before the panel is drawn again.
    if (level_ == 0) return false;
    DrawPairsPanel();
    return true;
  }

  kit::SeriesLayout Layout() const override {
    kit::SeriesLayout layout;
    layout.problemCount = kDivisorSetProblems;
    return layout;
  }

  void DrawBanner() override {
    Write(InlineAt(3, 6), InlineAttr(kit::kTaskBarAttr), " 5  A u f g a b e n",
          std::string(29, ' '), "[0] = Ende der Teilermenge ", kit::InlineNormal());
  }

  void BeginProblems() override {
    // The same rectangle as the explanation panel, which has to go before the problems are written
    // there.
    kit::ClearArea(13, 9, 56, 9);
    kit::WideTimeRunningLine();
    numbers_ = DrawDivisorSetNumbers(level_);
  }

  // The pupil writes the pairs below 1 | n in increasing order and ends with 0.
  kit::ProblemOutcome AskProblem(int number) override {
    const int32_t n = numbers_.at(number - 1);
    // Each problem has a strip 16 columns wide: problem 1 starts at column 3, problem 5 at 67.
    const int c = 3 + 16 * (number - 1);
    Write(InlineAt(c, 8), InlineAttr(kit::kProblemAttr), "T( ", n, " )");
    kit::DrawTee(c + 4, 9, 9, 14);
    Write(InlineAt(c, 10), "1", InlineAt(c + 7, 10), n);

    kit::Points points;
    int row = 11;
    // The half absorbs rounding of the root without admitting a pair twice. For n = 12 the limit
    // is about 3.96, so 2 | 6 and 3 | 4 are asked but not 4 | 3. A square such as 36 ends with the
    // pair 6 | 6.
    const double limit = std::sqrt(static_cast<double>(n)) + 0.5;
    for (int32_t k = 2; k <= limit; ++k) {
      if (n % k != 0) continue;
      points.earned += AskTerm(c, row, 2, k) ? 1 : 0;
      points.earned += AskTerm(c + 7, row, 3, n / k) ? 1 : 0;
      points.possible += 2;
      ++row;
    }
    // The closing 0 is worth one point on top of two per pair, so T(12) gives at most 5 points.
    int32_t end = 0;
    kit::ReadSignedField(c, row, 2, ' ', end);
    if (end == 0) {
      Write(InlineAt(c, row), "  ");
      ++points.earned;
    } else {
      Write(InlineAt(c, row), InlineAttr(kit::kWrongAnswerAttr), "f ", InlineAt(c + 7, row), "STOP",
            InlineAttr(kit::kProblemAttr));
    }
    ++points.possible;
    return points;
  }

  void ShowSettingsForEvaluation() override { ShowLevel(level_); }

  double Allowance() const override { return DivisorSetAllowance(level_); }

 private:
  int level_ = 1;
  std::vector<int32_t> numbers_;
};

}  // namespace

void DivisorSetTraining() {
  DivisorSetSeries series;
  kit::RunTrainingSeries(series);
}

}  // namespace divisors
