/*
 * Trains the least common multiple in the same form as a grid of pairs, with one answer field per
 * problem. The chosen level decides which pairs are drawn and how much time is allowed. A drawn
 * pair carries no solution: the expected answer is computed when the problem is asked. Settings,
 * drawing and asking have to follow each other in that order.
 */
#include <vector>

#include "divisors/series_parts.h"
#include "divisors/training_problems.h"
#include "divisors/trainings.h"
#include "fractions/number_theory.h"
#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/level_choice.h"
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
using kit::InlineColour;
using kit::Write;

// Two columns of eight problems, marked 25 columns right of the problem.
constexpr kit::ProblemGrid kLcmGrid({4, 36, 8, 22, 2}, {25, "Richtig", 25, "f (", ")"});

// The examples apply the rule a * b : GGT. For 24 and 20 that is 480 : 4 = 120; for the coprime 36
// and 25 the divisor is 1 and the full product 900 remains.
void DrawExplanation() {
  kit::WindowScope window;
  kit::OpenPanel(6, 7, 70, 13, 1, 3, 15, 15);
  const auto yellow = InlineColour(kit::kYellow), white = InlineColour(kit::kWhite);
  Write(InlineAt(24, 1), "< E r k l ä r u n g >", InlineAt(6, 3), "Das ", yellow, " KGV", white,
        "  zweier Zahlen  a und b  ist das ", yellow, " KLEINSTE", white, "  unter", InlineAt(6, 4),
        "den  ", yellow, "GEMEINSAMEN  VIELFACHEN", white, "  von  a und b  und stellt in",
        InlineAt(6, 5), "der Bruchrechnung den Hauptnenner dar.", InlineAt(16, 7),
        "Es gilt:    ", white, " KGV   =    a  *  b   :  GGT", InlineAt(8, 9),
        "KGV (24/20)  =  120     , da   24  *  20  :  4  =  120", InlineAt(8, 10),
        "KGV (64/16)  =   64     , da   64  *  16  : 16  =   64", InlineAt(8, 11),
        "KGV (36/25)  =  900     , da   36  *  25  :  1  =  900");
}

class LcmSeries : public kit::TrainingSeries {
 public:
  // False, on level 0, means that no series is to run. The random numbers are seeded here, ahead
  // of the drawing in BeginProblems.
  bool ChooseSettings(bool /*askNew: asked for every series*/) override {
    platform::SeedRandomFromClock();
    kit::ClearWorkArea();
    kit::TitleBar(2, 2, kit::kMagenta, kit::kYellow, "KGV-TRAINING");
    DrawExplanation();
    level_ = kit::ChooseLevel();
    return level_ != 0;
  }

  kit::SeriesLayout Layout() const override {
    kit::SeriesLayout layout;
    layout.problemCount = kLcmProblems;
    return layout;
  }

  void DrawBanner() override { kit::ProblemCountBanner(6, "16  A u f g a b e n"); }

  void BeginProblems() override {
    // Removes the whole explanation panel, 13 rows high, before the grid takes its place.
    kit::ClearArea(6, 7, 70, 13);
    kit::WideTimeRunningLine();
    problems_ = DrawLcmProblems(level_);
  }

  kit::ProblemOutcome AskProblem(int number) override {
    const NumberPair& problem = problems_.at(number - 1);
    // One GridPlace serves both the problem text and the answer, which keeps the field and its
    // mark beside their own problem.
    const kit::GridPlace at = kLcmGrid.Place(number);
    Write(InlineAt(at.column, at.row), "KGV( ", kit::Num(problem.a, 3), " / ",
          kit::Num(problem.b, 3), " ) = ");
    // The field takes 4 digits although a and b are laid out in 3, because an LCM can be longer
    // than both numbers: 24 and 20 already give 120.
    return kLcmGrid.AskSigned(at, 4, fractions::LcmLong(problem.a, problem.b));
  }

  void ShowSettingsForEvaluation() override { ShowLevel(level_); }

  double Allowance() const override { return LcmAllowance(level_); }

 private:
  int level_ = 1;
  std::vector<NumberPair> problems_;
};

}  // namespace

void LcmTraining() {
  LcmSeries series;
  kit::RunTrainingSeries(series);
}

}  // namespace divisors
