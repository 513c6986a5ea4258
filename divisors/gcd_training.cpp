/*
 * Trains the greatest common divisor with a grid of problems, each answered by one number.
 * GcdTraining passes the series to kit::RunTrainingSeries; the level picked in the settings feeds
 * both the drawing of the problems and the time allowance. The problems must be drawn before the
 * first one is asked, because asking looks them up by number.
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
constexpr kit::ProblemGrid kGcdGrid({4, 36, 8, 22, 2}, {25, "Richtig", 25, "f (", ")"});

// The three worked examples cover different cases: the difference 70 - 56 = 14 is itself the
// divisor, 64 : 16 leaves no remainder, and 36 and 25 share nothing but 1.
void DrawExplanation() {
  kit::WindowScope window;
  kit::OpenPanel(6, 7, 70, 12, 1, 3, 15, 15);
  const auto yellow = InlineColour(kit::kYellow), white = InlineColour(kit::kWhite);
  Write(InlineAt(24, 1), "< E r k l ä r u n g >", InlineAt(5, 3), "Der ", yellow, " GGT", white,
        "  zweier Zahlen  a und b  ist der ", yellow, " GRÖSSTE", white, "  unter den",
        InlineAt(5, 4), yellow, "GEMEINSAMEN TEILERN", white,
        " und teilt neben  a und b  auch stets deren", InlineAt(5, 5),
        "Differenz (bzw. Rest nach Division). Deshalb findet man den GGT", InlineAt(5, 6),
        "z.B. leicht unter den Teilern der Differenz (bzw. Rest).", InlineAt(5, 8),
        "GGT (70/56)  =  14    , da  70 - 56 = 14   und   5 * 14 = 70", InlineAt(5, 9),
        "GGT (64/16)  =  16    , da  64 : 16 =  4   und   Rest  0", InlineAt(5, 10),
        "GGT (36/25)  =   1    , da  36   und  25   teilerfremd");
}

class GcdSeries : public kit::TrainingSeries {
 public:
  // Level 0 is the way out of the choice and returns false; the explanation stays up while the
  // level is being chosen.
  bool ChooseSettings(bool /*askNew: asked for every series*/) override {
    platform::SeedRandomFromClock();
    kit::ClearWorkArea();
    kit::TitleBar(2, 2, kit::kMagenta, kit::kYellow, "GGT-TRAINING");
    DrawExplanation();
    level_ = kit::ChooseLevel();
    return level_ != 0;
  }

  kit::SeriesLayout Layout() const override {
    kit::SeriesLayout layout;
    layout.problemCount = kGcdProblems;
    return layout;
  }

  void DrawBanner() override { kit::ProblemCountBanner(6, "16  A u f g a b e n"); }

  void BeginProblems() override {
    // Starts at the corner of the explanation panel and clears 13 rows, one more than the panel's
    // 12.
    kit::ClearArea(6, 7, 70, 13);
    kit::WideTimeRunningLine();
    problems_ = DrawGcdProblems(level_);
  }

  // Problem numbers count from 1 and the vector from 0, hence number - 1; at() throws if fewer
  // problems were drawn.
  kit::ProblemOutcome AskProblem(int number) override {
    const GcdProblem& problem = problems_.at(number - 1);
    const kit::GridPlace at = kGcdGrid.Place(number);
    Write(InlineAt(at.column, at.row), "GGT( ", kit::Num(problem.a, 3), " / ",
          kit::Num(problem.b, 3), " ) = ");
    // The expected value was drawn together with the pair and is not computed here. Three digits
    // are enough, since a GCD is never larger than the smaller of its two numbers.
    return kGcdGrid.AskSigned(at, 3, problem.gcd);
  }

  void ShowSettingsForEvaluation() override { ShowLevel(level_); }

  double Allowance() const override { return GcdAllowance(level_); }

 private:
  int level_ = 1;
  std::vector<GcdProblem> problems_;
};

}  // namespace

void GcdTraining() {
  GcdSeries series;
  kit::RunTrainingSeries(series);
}

}  // namespace divisors
