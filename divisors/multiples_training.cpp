/*
 * Trains membership in sets of multiples: each problem claims that a number is or is not an
 * element of a set, and one key judges the claim. The series is run by kit::RunTrainingSeries with
 * the level from the settings, which also selects the problems and the time allowance. Problems
 * are drawn before the first is asked. Unlike a typed result, a judgement can be guessed, and the
 * scoring takes that into account.
 */
#include <vector>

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
using kit::InlineColour;
using kit::Write;

// Three columns of eight claims; the answer is marked right of the claim, a wrong one
// with " f " behind the echoed key.
constexpr kit::ProblemGrid kMultiplesGrid({4, 26, 8, 22, 2}, {17, "", 17, " f ", ""});
// The claim covers 11 columns and its subscript follows from there, so the key is read at offset
// 15, two columns before the mark at 17.
constexpr int kAnswerOffset = 15;

void DrawLegend() {
  kit::WindowScope window;
  kit::OpenPanel(35, 4, 43, 4, 1, 3, 15, 15);
  Write(InlineAt(14, 1), " E r k l ä r u n g ", InlineAt(4, 2), InlineColour(kit::kYellow), "  ε  ",
        InlineColour(kit::kWhite), " --->  ", '"', " ist  Element von ", '"', InlineAt(4, 3),
        InlineColour(kit::kYellow), " n.ε ", InlineColour(kit::kWhite), " --->  ", '"',
        " ist nicht Element von ", '"');
}

class MultiplesSeries : public kit::TrainingSeries {
 public:
  bool ChooseSettings(bool /*askNew: asked for every series*/) override {
    platform::SeedRandomFromClock();
    kit::ClearWorkArea();
    kit::TitleBar(2, 1, kit::kMagenta, kit::kYellow, " VIELFACHEN-TRAINING ");
    DrawLegend();
    level_ = kit::ChooseLevel();
    return level_ != 0;
  }

  kit::SeriesLayout Layout() const override {
    kit::SeriesLayout layout;
    layout.gradingColumn = 3;
    layout.gradingRow = 5;
    // The grading position is set explicitly here in addition to the number of problems.
    layout.problemCount = kMultiplesProblems;
    return layout;
  }

  void DrawBanner() override {
    Write(InlineAt(3, 6), kit::InlineAttr(kit::kTaskBarAttr), "   24  A u f g a b e n          ",
          kit::InlineNormal());
  }

  void BeginProblems() override {
    MarkingStatusLine("Behauptung  mit ");
    problems_ = DrawMultiplesProblems(level_);
  }

  kit::ProblemOutcome AskProblem(int number) override {
    const MultiplesProblem& problem = problems_.at(number - 1);
    const kit::GridPlace at = kMultiplesGrid.Place(number);
    // Both wordings are 8 columns long, so V lands in the same column either way. InlineRow then
    // changes just the row, which puts n below and right of V like an index.
    Write(InlineAt(at.column, at.row), kit::Num(problem.x, 3),
          problem.claimsElement ? "   ε   V" : "  n.ε  V", kit::InlineRow(at.row + 1), problem.n,
          InlineAt(at.column + kAnswerOffset, at.row));
    // The key judges the claim as worded: for a "n.ε" claim, agreeing is right when x is not a
    // multiple.
    const bool right = ReadClaimKey() == problem.ClaimTrue();
    kMultiplesGrid.Mark(at, right, "");
    // A wrong judgement costs a point, so 12 right and 12 wrong out of 24 add up to 0 and guessing
    // gains nothing on average.
    return kit::Points{right ? 1 : -1, 1};
  }

  void ShowSettingsForEvaluation() override {
    Write(InlineAt(3, 4), "S t u f e  ( ", level_, " )        ");
  }

  double Allowance() const override { return MultiplesAllowance(level_); }

 private:
  int level_ = 1;
  std::vector<MultiplesProblem> problems_;
};

}  // namespace

void MultiplesTraining() {
  MultiplesSeries series;
  kit::RunTrainingSeries(series);
}

}  // namespace divisors
