/*
 * Runs a training in written column addition. ChooseSettings stores the number of summands and the
 * digits of the chosen level, BeginProblems turns them into a list of screen places, and
 * AskProblem uses one place per problem, so they have to run in that order. AskAdditionProblem
 * draws the column, reads the sum through ReadAnswerDigits, has CountMismatches judge it and
 * returns the points earned together with the points possible. Drawing, entry and correction are
 * all placed from the same units column, with neighbouring digits kDigitPitch apart.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "arithmetic/written_answer.h"
#include "arithmetic/written_layout.h"
#include "arithmetic/written_training.h"
#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/keys.h"
#include "kit/level_choice.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/write.h"
#include "platform/console.h"
#include "platform/random.h"
#include "teacher/examples_boxes.h"
#include "teacher/spaced_digits.h"
#include "teacher/worksheet.h"

namespace arithmetic {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::InlineColumn;
using kit::Write;
using teacher::kDigitPitch;

// The running line is written over the start prompt.
class WrittenAdditionSeries : public kit::TrainingSeries {
 public:
  bool ChooseSettings(bool /*askNew: the settings are asked for every series*/) override {
    Write(InlineAttr(kit::kWhiteAttr));
    kit::ClearWorkArea();
    AdditionTrainingExamplesBox();
    Write(InlineAttr(kit::kWhiteAttr));
    kit::StatusLine(kit::kChoosePrompt);
    Write(InlineAt(3, 4), "Summanden (2..10):", InlineAt(28, 4),
          "Schwierigkeitsstufe (1..7):", InlineColour(kit::kLightCyan));
    int16_t summands = 0;
    do {
      // A true result makes ChooseSettings return false, while a number outside the limits brings
      // the field up again. The members are assigned only after both answers, so leaving early
      // keeps the previous pair.
      if (kit::ReadNumberField(22, 4, 2, summands)) return false;
    } while (summands < kMinSummands || summands > kMaxSummands);
    // The highest accepted key is '0' + kAdditionLevels, which is a digit only up to 9 levels. The
    // prompt spells out both ranges, so it has to change along with the constants.
    const char level = kit::WaitForSettingKey(56, 4, '1', '0' + kAdditionLevels);
    if (level == kit::kEsc) return false;
    summands_ = summands;
    digits_ = AdditionDigits(level - '0');
    return true;
  }

  kit::SeriesLayout Layout() const override { return {}; }

  void DrawBanner() override { DrawCorrectionLegend(); }

  void BeginProblems() override {
    kit::ClearArea(6, 8, 70, 13);
    kit::WideTimeRunningLine();
    platform::SeedRandomFromClock();
    places_ = ProblemPlaces(AdditionLayout(summands_, digits_));
  }

  kit::ProblemOutcome AskProblem(int number) override {
    // number counts from 1, and at() throws if it lies beyond the places made by BeginProblems.
    const ProblemPlace at = places_.at(number - 1);
    const kit::Points points =
        AskAdditionProblem(teacher::MakeSummands(summands_, digits_), at.column, at.row, digits_);
    // The flag tells whether a place is left: with 6 places, number 5 gives true and number 6
    // gives false.
    return {points, number < static_cast<int>(places_.size())};
  }

  double Allowance() const override { return AdditionAllowance(summands_); }

 private:
  int summands_ = kMinSummands;
  int digits_ = 2;
  std::vector<ProblemPlace> places_;
};

}  // namespace

// Two points per mismatch, capped at the problem's worth so that the score cannot fall below 0.
// With 3 digits one mismatch costs 2 and leaves 1 point; two would cost 4, are cut to 3 and leave
// none.
int AdditionCost(int mismatches, int digits) {
  return std::min(2 * mismatches, digits);
}

// Grows with the additions to be done, one fewer than the summands: 2 summands give 3.0, 4 give
// 9.0.
double AdditionAllowance(int summands) {
  return 3.0 * (summands - 1);
}

kit::Points AskAdditionProblem(const teacher::AdditionProblem& problem, int column, int row,
                               int digits) {
  // column is the highest digit of a full-length summand. At a pitch of 3, column 20 and 3 digits
  // put the units at 26; shorter summands are aligned there on the right.
  const int units = column + kDigitPitch * (digits - 1);
  const int summands = static_cast<int>(problem.summands.size());
  Write(InlineAttr(kit::kWhiteAttr));
  for (int i = 0; i < summands; ++i)
    teacher::WriteSpacedDigits(units, row + i, true, 0, std::to_string(problem.summands[i]));
  const int ruleRow = row + summands;
  // The plus sign stands beside the last summand, one place left of its highest digit. The rule
  // starts in that same place and ends on the units: 3 * 3 + 1 = 10 columns for 3 digits.
  Write(InlineAt(column - kDigitPitch, ruleRow - 1), "+", InlineAt(column - kDigitPitch, ruleRow),
        teacher::Rule(kDigitPitch * digits + 1));

  // One place more than the summands: the sum of up to ten of them.
  const int places = digits + 1;
  const std::string typed = ReadAnswerDigits(units, ruleRow + 1, places);
  const std::string sum = std::to_string(problem.sum);
  // typed is padded with '0' to its full width and sum is not; CountMismatches drops leading
  // zeros, so the different lengths do no harm.
  const int mismatches = CountMismatches(typed, sum);
  if (mismatches == 0) {
    Write(InlineAt(units - 7, ruleRow + 2), InlineColour(kit::kLightGreen), " Richtig ",
          InlineColour(kit::kWhite));
    return {digits, digits};
  }

  // The sum digit under digit below the entry: a shorter sum starts further right.
  std::string shown = "(" + teacher::Blanks(kDigitPitch * (places - static_cast<int>(sum.size())));
  // Each digit takes three columns, matching the pitch. For 890 in 4 places, one blank place
  // follows the bracket and the 8, 9 and 0 land under the entry's last three places.
  for (char digit : sum) shown += std::string(1, digit) + "  ";
  // The closing bracket is set by column, over the blanks that trail the last digit.
  Write(InlineAt(units + 1, ruleRow + 1), InlineAttr(kit::kWrongAnswerAttr), " f ",
        InlineAt(column - 4, ruleRow + 2), shown, InlineColumn(units + 1), ")",
        InlineAttr(kit::kWhiteAttr));
  const int cost = AdditionCost(mismatches, digits);
  return {digits - cost, digits};
}

void AdditionTrainingExamplesBox() {
  // 697 + 193 = 890; 3294 + 8249 + 6799 = 18342; 297 + 66 + 1781 + 3880 = 6024.
  static const std::vector<teacher::BoxLine> kHeadings = {
      {7, 3, "2 Summanden"}, {27, 3, "3  Summanden"}, {50, 3, "4  Summanden"},
      {7, 4, "Stufe: 2"},    {27, 4, "Stufe: 4"},     {50, 4, "Stufe: 4"},
  };
  // Static like kLines, so the pointers from c_str() stay valid on later calls. The widths match
  // the lines above them, sign included.
  static const std::string k10 = teacher::Rule(10), k13 = teacher::Rule(13);
  static const std::vector<teacher::BoxLine> kLines = {
      {7, 6, "   6  9  7"},     {7, 7, "+  1  9  3"},     {7, 8, k10.c_str()},
      {7, 9, "   8  9  0"},     {27, 6, "   3  2  9  4"}, {27, 7, "   8  2  4  9"},
      {27, 8, "+  6  7  9  9"}, {27, 9, k13.c_str()},     {27, 10, "1  8  3  4  2"},
      {50, 6, "      2  9  7"}, {50, 7, "         6  6"}, {50, 8, "   1  7  8  1"},
      {50, 9, "+  3  8  8  0"}, {50, 10, k13.c_str()},    {50, 11, "   6  0  2  4"},
  };
  teacher::DrawExamplesBox(13, kHeadings, kLines);
}

void WrittenAdditionTraining() {
  kit::FullScreenWindow();
  Write(kit::InlineNormal());
  platform::Screen().ClearWindow();
  kit::AppFrame(kit::kFrameAttr, true);
  kit::TitleBar(2, 1, kit::kMagenta, kit::kYellow, " SCHRIFTL-ADDITION ");
  WrittenAdditionSeries series;
  kit::RunTrainingSeries(series);
}

}  // namespace arithmetic
