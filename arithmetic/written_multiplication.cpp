/*
 * Runs a series of column multiplications and scores each one by the places of its product. The
 * series class turns the chosen digit counts and schema type into a list of screen places, then
 * has AskMultiplicationProblem draw, read and mark one problem at each place. That function reads
 * the partial products first, if the multiplier has several digits, then the product, and writes
 * its marks only after the last entry. Settings must be chosen before the problems begin, since
 * the places are computed from them.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "arithmetic/written_answer.h"
#include "arithmetic/written_layout.h"
#include "arithmetic/written_training.h"
#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/write.h"
#include "platform/console.h"
#include "platform/random.h"
#include "teacher/examples_boxes.h"
#include "teacher/multiplication_teacher.h"
#include "teacher/spaced_digits.h"
#include "teacher/worksheet.h"

namespace arithmetic {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;
using kit::Write;
using teacher::kDigitPitch;

class WrittenMultiplicationSeries : public kit::TrainingSeries {
 public:
  bool ChooseSettings(bool /*askNew: the settings are asked for every series*/) override {
    Write(InlineAttr(kit::kWhiteAttr));
    kit::ClearWorkArea();
    teacher::SchemaTypesBox(18, &teacher::kSchemaTypeFour);
    Write(InlineColour(kit::kWhite));
    kit::StatusLine(kit::kChoosePrompt);
    return teacher::AskMultiplicationSettings(kMultiplicationTypes, a_, b_, type_);
  }

  kit::SeriesLayout Layout() const override {
    kit::SeriesLayout layout;
    layout.gradingColumn = 61;
    return layout;
  }

  void DrawBanner() override { DrawCorrectionLegend(); }

  // Fills places_ from the digits just chosen; AskProblem indexes it and would throw on an empty
  // list. The random numbers are seeded here, before the first problem is made.
  void BeginProblems() override {
    kit::ClearArea(6, 6, 70, 18);
    kit::WideTimeRunningLine();
    platform::SeedRandomFromClock();
    places_ = ProblemPlaces(MultiplicationLayout(a_, b_));
  }

  // number counts from 1. The second member of the outcome stays true while another place remains,
  // so the places fix the length of the series: 2 x 1 digits give 12 places, and problem 12
  // returns false.
  kit::ProblemOutcome AskProblem(int number) override {
    const ProblemPlace at = places_.at(number - 1);
    const kit::Points points =
        AskMultiplicationProblem(teacher::MakeMultiplication(a_, b_), type_, at.column, at.row);
    return {points, number < static_cast<int>(places_.size())};
  }

  void ShowSettingsForEvaluation() override {
    // Type 4 names the factors in the order it shows them.
    const bool swapped = type_ == 4;
    Write(InlineAt(3, 4), InlineColour(kit::kWhite), " Stellen ( ", swapped ? b_ : a_, " x ",
          swapped ? a_ : b_, " )    ");
  }

  double Allowance() const override { return MultiplicationAllowance(b_); }

 private:
  int a_ = 2, b_ = 1, type_ = 1;
  std::vector<ProblemPlace> places_;
};

}  // namespace

// Each wrong partial product costs one point however many of its digits are off. The cap keeps the
// points from going below 0: 2 wrong partial products and 5 mismatches in 5 places cost 5, not 7.
int MultiplicationErrors(int wrongPartials, int productMismatches, int places) {
  return std::min(wrongPartials + productMismatches, places);
}

double MultiplicationAllowance(int multiplierDigits) {
  return 4.0 * multiplierDigits + 4.0;
}

// row is that of the rule; the factors stand one row above it. The problem is worth one point for
// each of the s = a + b places, even when the product has fewer digits.
kit::Points AskMultiplicationProblem(const teacher::MultiplicationProblem& problem, int type,
                                     int column, int row) {
  const std::string& multiplicand = problem.multiplicandText;
  const std::string& multiplier = problem.multiplierText;
  const int a = static_cast<int>(multiplicand.size());
  const int b = static_cast<int>(multiplier.size());
  const int s = a + b;
  // Type 4 places its partial products and product as type 3 does.
  const teacher::MultiplicationSheet sheet =
      teacher::PlaceMultiplication(a, b, s, std::min(type, 3), column, row - 1);
  const int left = column - 1;  // where the marks left of a problem go

  Write(InlineAttr(kit::kWhiteAttr));
  const bool multiplierFirst = type == 4;
  teacher::WriteSpacedDigits(column, row - 1, false, 0,
                             multiplierFirst ? multiplier : multiplicand);
  Write("  *");
  // The second factor starts where the cursor stands after the sign, so either order of the
  // factors works whatever their lengths.
  teacher::WriteSpacedDigits(platform::Screen().CursorColumn(), row - 1, false, 0,
                             multiplierFirst ? multiplicand : multiplier);
  Write(InlineAt(column, row), teacher::Rule(kDigitPitch * s + kDigitPitch));

  std::vector<int> wrongRows;
  // With a one-digit multiplier the product is the only entry: directly under the rule, its units
  // under the multiplicand's units digit. Longer multipliers replace both values below.
  int productUnits = sheet.DigitColumn(a), productRow = row + 1;
  if (b > 1) {
    for (int k = 1; k <= b; ++k) {
      // MultiplierPlace counts from 1 and depends on the type: for 345 x 12, type 1 asks for 345
      // first, type 3 starts at the units with 690.
      const int digit = multiplier.at(sheet.MultiplierPlace(k) - 1) - '0';
      // One place more than the multiplicand is enough for any single digit: 345 * 9 = 3105.
      const std::string typed = ReadAnswerDigits(sheet.PartialUnits(k), sheet.PartialRow(k), a + 1);
      if (std::stoll(typed) != static_cast<long long>(problem.multiplicand) * digit)
        wrongRows.push_back(sheet.PartialRow(k));
    }
    // One column further left than the teacher's line.
    Write(InlineAt(sheet.SumLineColumn() - 1, sheet.SumLineRow()), teacher::Rule(kDigitPitch * s));
    productUnits = sheet.ProductColumn();
    productRow = sheet.ProductRow();
  }
  const std::string typed = ReadAnswerDigits(productUnits, productRow, s);
  const std::string& product = problem.productText;
  const int mismatches = CountMismatches(typed, product);

  if (mismatches > 0) {
    // A product shorter than s places is moved right by one digit pitch for each missing place, so
    // its units stand under those of the entry: 36 in 3 places moves by one pitch.
    const int shortBy = s - static_cast<int>(product.size());
    // The attribute set here also colours the correct product written next, so white is restored
    // only after that.
    Write(InlineAt(type == 1 ? left + kDigitPitch * s : left, productRow),
          InlineAttr(kit::kWrongAnswerAttr), " f ");
    teacher::WriteSpacedDigits(left + sheet.offset - 2 + kDigitPitch * std::max(shortBy, 0),
                               productRow + 1, false, 0, product);
    Write(InlineAttr(kit::kWhiteAttr));
  } else {
    // A one-digit multiplier's mark stands a column further left.
    const int markColumn = kDigitPitch * a + left - 7 + (type >= 2 ? 6 : 0) - (b == 1 ? 1 : 0);
    // A right product does not hide wrong partial products: the text then confirms the product
    // alone, and the marks below show the faulty rows.
    Write(InlineAt(markColumn, productRow + 1), InlineColour(kit::kLightGreen),
          wrongRows.empty() ? " Richtig " : "Produkt ok");
  }
  Write(InlineAttr(kit::Attr(kit::kLightRed)));
  for (int wrongRow : wrongRows)
    Write(InlineAt(type == 1 ? left + kDigitPitch * s : left + 3, wrongRow), "f");
  Write(InlineAttr(kit::kWhiteAttr));

  const int errors = MultiplicationErrors(static_cast<int>(wrongRows.size()), mismatches, s);
  return {s - errors, s};
}

// The series object holds the settings and places, so it has to live until RunTrainingSeries
// returns.
void WrittenMultiplicationTraining() {
  kit::TitleBar(2, 1, kit::kMagenta, kit::kYellow, "SCHRIFTL-MULTIPLIKATION");
  WrittenMultiplicationSeries series;
  kit::RunTrainingSeries(series);
}

}  // namespace arithmetic
