/*
 * Runs a series of unit conversions for whichever trainer it is given. The series class supplies
 * the steps, and kit::RunTrainingSeries calls them: settings first, then banner and problems, then
 * the evaluation if grading was chosen. The level chosen in the settings is kept in the object and
 * steers the drawn amounts, the field positions and the time allowance. The four public functions
 * differ just in the trainer they pass on.
 */
#include "quantities/conversion_training.h"

#include <string>

#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/level_choice.h"
#include "kit/panels.h"
#include "kit/problem_grid.h"
#include "kit/training_series.h"
#include "kit/write.h"
#include "platform/random.h"
#include "quantities/measure_answer.h"
#include "quantities/unit_conversion.h"

namespace quantities {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::Write;

// Two columns of eight, two rows apart; the marks go on the row below a problem.
kit::ProblemGrid ConversionGrid(const ProblemPlaces& places, int level) {
  // The second value is the distance between the columns, not a position: for the weights 41 - 2 =
  // 39. Rows 8 to 22 in steps of 2 hold the eight problems.
  const kit::GridLayout layout{places.firstColumn, places.secondColumn - places.firstColumn, 8, 22,
                               2};
  kit::AnswerMarks marks;
  marks.rightOffset = places.okayOffset.At(level);
  marks.rightText = "okay";
  marks.wrongOffset = places.wrongOffset.At(level);
  marks.wrongOpen = " f (";
  marks.wrongClose = ") ";
  // Problems stand two rows apart, so the row below each one is free for its mark.
  marks.markRow = 1;
  return kit::ProblemGrid(layout, marks);
}

class ConversionSeries : public kit::TrainingSeries {
 public:
  // Keeps a reference, so the trainer must outlive the series.
  explicit ConversionSeries(const ConversionTrainer& trainer) : trainer_(trainer) {}

  bool ChooseSettings(bool /*askNew: the level is asked for every series*/) override {
    kit::ClearWorkArea();
    // Seeding at the start of each series makes its problems depend on the clock reading alone,
    // which the tests use to predict them.
    platform::SeedRandomFromClock();
    kit::TitleBar(2, 1, kit::kMagenta, kit::kYellow, trainer_.title);
    DrawUnitLadder(trainer_.panel);
    level_ = kit::ChooseLevel();
    // Level 0 means that no level was chosen, and false ends the training.
    return level_ != 0;
  }

  kit::SeriesLayout Layout() const override {
    kit::SeriesLayout layout;
    layout.problemCount = kConversionProblems;
    return layout;
  }

  void DrawBanner() override {
    // The 54 blanks carry the bar's colour on to column 78; the second text is then written over
    // them from column 30.
    Write(InlineAt(3, 6), InlineAttr(kit::kTaskBarAttr), "   16  A u f g a b e n",
          std::string(54, ' '), InlineAt(30, 6), "Verwandle in die angegebene Einheit !",
          kit::InlineNormal());
  }

  void BeginProblems() override {
    const LadderPanel::Place& panel = trainer_.panel.place;
    // The problems start on row 8, where the ladder panel stands, so it has to go first.
    kit::ClearArea(panel.column, panel.row, panel.width, panel.height);
    Write(InlineAttr(kit::kProblemAttr), InlineAt(1, 25),
          "Bitte  r e c h n e n                          . . .   die  Z e i t  läuft !");
  }

  kit::ProblemOutcome AskProblem(int number) override {
    const UnitSystem& system = *trainer_.system;
    const ProblemPlaces& places = trainer_.places;
    const kit::ProblemGrid grid = ConversionGrid(places, level_);
    const ConversionProblem problem = DrawConversionProblem(system, level_);
    const std::string expected = ExpectedConversionText(system, problem);

    const kit::GridPlace at = grid.Place(number);
    Write(InlineAt(at.column, at.row));
    // Amounts are indexed from 1 but unit texts from 0, hence the unit - 1. Units with amount zero
    // are left out.
    for (int unit = system.unitCount; unit >= 1; --unit)
      if (problem.amounts[unit] != 0)
        Write(kit::Num(problem.amounts[unit], places.amountWidth.At(level_)),
              system.unitTexts[unit - 1]);
    Write(places.afterAmounts);

    const std::string answer =
        ReadMeasureAnswer(at.column + places.answerOffset.At(level_), at.row,
                          system.answerWidth.At(level_), system.unitTexts[problem.target - 1]);
    // Comparing texts avoids rounding. The typed side arrives normalised, so 3,250 counts as 3.25.
    const bool right = answer == expected;
    grid.Mark(at, right, expected);
    return kit::Points{right ? 1 : 0, 1};
  }

  void ShowSettingsForEvaluation() override {
    Write(InlineAt(3, 4), "  S t u f e  ( ", level_, " )      ");
  }

  double Allowance() const override { return ConversionAllowance(level_); }

 private:
  const ConversionTrainer& trainer_;
  int level_ = 1;
};

}  // namespace

void ConversionTraining(const ConversionTrainer& trainer) {
  ConversionSeries series(trainer);
  kit::RunTrainingSeries(series);
}

void WeightsTraining() {
  ConversionTraining(kWeightsTrainer);
}

void LengthsTraining() {
  ConversionTraining(kLengthsTrainer);
}

void AreasTraining() {
  ConversionTraining(kAreasTrainer);
}

void VolumesTraining() {
  ConversionTraining(kVolumesTrainer);
}

}  // namespace quantities
