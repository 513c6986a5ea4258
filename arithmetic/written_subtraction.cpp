/*
 * Runs a series of column subtractions at the console and scores each answer by the digits that
 * differ. The shared runner calls back into one series object for settings, drawing, problems and
 * evaluation. ChooseSettings stores two counts, BeginProblems turns them into a list of screen
 * places, and AskProblem takes one place for each problem, so they must be called in that order.
 * Drawing shares the console's current text attribute, which is back to white when a problem ends.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "arithmetic/written_answer.h"
#include "arithmetic/written_layout.h"
#include "arithmetic/written_training.h"
#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/keys.h"
#include "kit/level_choice.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/write.h"
#include "platform/random.h"
#include "teacher/examples_boxes.h"
#include "teacher/spaced_digits.h"
#include "teacher/worksheet.h"

namespace arithmetic {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::Write;
using teacher::kDigitPitch;

class WrittenSubtractionSeries : public kit::TrainingSeries {
 public:
  bool ChooseSettings(bool /*askNew: the settings are asked for every series*/) override {
    Write(InlineAttr(kit::kWhiteAttr));
    kit::ClearWorkArea();
    teacher::SubtractionExamplesBox();
    Write(InlineAttr(kit::kWhiteAttr));
    kit::StatusLine(kit::kChoosePrompt);
    Write(InlineAt(3, 4), InlineColour(kit::kWhite),
          "Wieviel Subtrahenden (1..8):", InlineAt(36, 4),
          "Stellen (2..8):", InlineColour(kit::kLightCyan));
    const char subtrahends =
        kit::WaitForSettingKey(32, 4, '0' + kMinSubtrahends, '0' + kMaxSubtrahends);
    // Esc is tested before '0' is subtracted, because it is not a digit.
    if (subtrahends == kit::kEsc) return false;
    const char digits =
        kit::WaitForSettingKey(52, 4, '0' + kMinSubtractionDigits, '0' + kMaxSubtractionDigits);
    if (digits == kit::kEsc) return false;
    subtrahends_ = subtrahends - '0';
    digits_ = digits - '0';
    return true;
  }

  kit::SeriesLayout Layout() const override { return {}; }

  void DrawBanner() override { DrawCorrectionLegend(); }

  void BeginProblems() override {
    kit::ClearArea(6, 8, 70, 14);
    kit::WideTimeRunningLine();
    platform::SeedRandomFromClock();
    // The places follow from the stored settings and must exist before AskProblem runs, whose at()
    // throws for a missing one.
    places_ = ProblemPlaces(SubtractionLayout(subtrahends_, digits_));
  }

  // number counts from 1. The returned flag says whether another problem follows: with 18 places,
  // 17 gives true and 18 false.
  kit::ProblemOutcome AskProblem(int number) override {
    const ProblemPlace at = places_.at(number - 1);
    const kit::Points points = AskSubtractionProblem(
        teacher::MakeSubtractionProblem(subtrahends_, digits_), at.column, at.row, digits_);
    return {points, number < static_cast<int>(places_.size())};
  }

  void ShowSettingsForEvaluation() override {
    Write(InlineAt(3, 4), InlineColour(kit::kLightCyan), subtrahends_, InlineColour(kit::kWhite),
          " Subtrah.   ", InlineColour(kit::kLightCyan), digits_, InlineColour(kit::kWhite),
          " St.    ");
  }

  double Allowance() const override { return kSubtractionAllowance; }

 private:
  int subtrahends_ = kMinSubtrahends;
  int digits_ = kMinSubtractionDigits;
  std::vector<ProblemPlace> places_;
};

}  // namespace

int SubtractionWeight(int subtrahends) {
  // Half the subtrahends, rounded up: 3 give 2, 8 give 4.
  return (subtrahends + 1) / 2;
}

int SubtractionCost(int mismatches, int weight, int digits) {
  // The product is formed before halving, so one mismatch at weight 1 costs 3 / 2 = 1 and at
  // weight 2 costs 3. The cap at the problem's worth keeps the earned points from falling below 0.
  return std::min(3 * weight * mismatches / 2, weight * digits);
}

kit::Points AskSubtractionProblem(const teacher::SubtractionProblem& problem, int unitsColumn,
                                  int row, int digits) {
  const int subtrahends = static_cast<int>(problem.subtrahends.size());
  // The minus signs, and the highest digit of a minuend wider than the subtrahends.
  const int left = unitsColumn - kDigitPitch * digits;
  Write(InlineAttr(kit::kWhiteAttr));
  teacher::WriteSpacedDigits(unitsColumn, row, true, 0, std::to_string(problem.minuend));
  for (int i = 1; i <= subtrahends; ++i) {
    teacher::WriteSpacedDigits(unitsColumn, row + i, true, 0,
                               std::to_string(problem.subtrahends[i - 1]));
    Write(InlineAt(left, row + i), "-");
  }
  // With row 7 and one subtrahend, the rule stands on row 9, the entry on 10 and the mark on 11.
  const int entryRow = row + subtrahends + 2;
  Write(InlineAt(left, entryRow - 1), teacher::Rule(kDigitPitch * digits + 1));

  const std::string typed = ReadAnswerDigits(unitsColumn, entryRow, digits);
  const std::string difference = std::to_string(problem.difference);
  const int mismatches = CountMismatches(typed, difference);
  const int weight = SubtractionWeight(subtrahends);
  const int worth = weight * digits;
  if (mismatches == 0) {
    Write(InlineAt(unitsColumn - 6, entryRow + 1), InlineColour(kit::kLightGreen), "Richtig",
          InlineColour(kit::kWhite));
    return {worth, worth};
  }
  // The blanks colour the run from the minus signs to the units column. They go first, since they
  // would wipe out the difference if written after it.
  Write(InlineAt(unitsColumn + 1, entryRow), InlineAttr(kit::kWrongAnswerAttr), " f ",
        InlineAt(left, entryRow + 1), teacher::Blanks(kDigitPitch * digits + 1));
  teacher::WriteSpacedDigits(unitsColumn, entryRow + 1, true, 0, difference);
  Write(InlineAttr(kit::kWhiteAttr));
  return {worth - SubtractionCost(mismatches, weight, digits), worth};
}

void WrittenSubtractionTraining() {
  kit::TitleBar(2, 1, kit::kMagenta, kit::kYellow, " SCHRIFTL-SUBTRAKTION ");
  WrittenSubtractionSeries series;
  kit::RunTrainingSeries(series);
}

}  // namespace arithmetic
