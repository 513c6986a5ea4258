#include "arithmetic/written_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace arithmetic {
namespace {

// Problems per band row, in order of the rows.
std::map<int, int> ProblemsByRow(const std::vector<ProblemPlace>& places) {
  std::map<int, int> rows;
  for (const ProblemPlace& place : places) ++rows[place.row];
  return rows;
}

TEST(AdditionDigits, FollowTheLevelTable) {
  const int digits[] = {2, 3, 5, 4, 8, 6, 7};
  for (int level = 1; level <= 7; ++level) EXPECT_EQ(AdditionDigits(level), digits[level - 1]);
  EXPECT_EQ(AdditionDigits(0), 2);
  EXPECT_EQ(AdditionDigits(8), 7);
}

TEST(AdditionLayout, ProblemsPerBandAndAdvanceByDigits) {
  const struct {
    int digits, perBand, advance;
  } cases[] = {{2, 7, 11}, {3, 5, 16}, {4, 4, 20}, {5, 3, 29}, {6, 3, 27}, {7, 3, 26}, {8, 2, 49}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digits);
    const BandLayout layout = AdditionLayout(2, c.digits);
    EXPECT_EQ(layout.perBand, c.perBand);
    EXPECT_EQ(layout.advance, c.advance);
    // The walk along a band finds as many problems as the formula.
    const std::vector<ProblemPlace> places = ProblemPlaces(layout);
    EXPECT_EQ(ProblemsByRow(places).begin()->second, c.perBand);
    EXPECT_EQ(places[1].column - places[0].column, c.advance);
    EXPECT_EQ(places[0].column, 6);
  }
}

TEST(AdditionLayout, BandsBySummands) {
  const struct {
    int summands, bandHeight, firstRow;
    std::vector<int> bandRows;
  } cases[] = {
      {2, 6, 6, {6, 12, 18}}, {3, 9, 6, {6, 15}}, {4, 9, 6, {6, 15}},
      {5, 9, 6, {6, 15}},     {6, 18, 10, {10}},  {7, 18, 10, {10}},
      {8, 18, 9, {9}},        {9, 18, 9, {9}},    {10, 18, 8, {8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.summands);
    const BandLayout layout = AdditionLayout(c.summands, 3);
    EXPECT_EQ(layout.bandHeight, c.bandHeight);
    EXPECT_EQ(layout.firstRow, c.firstRow);
    std::vector<int> rows;
    for (const auto& band : ProblemsByRow(ProblemPlaces(layout))) rows.push_back(band.first);
    EXPECT_EQ(rows, c.bandRows);
    // The marks of the last band's problems stand inside the work area.
    EXPECT_LE(rows.back() + c.summands + 2, 23);
  }
}

TEST(AdditionLayout, ProblemsOfWholeSeries) {
  const struct {
    int summands, digits, problems;
  } cases[] = {{10, 8, 2}, {2, 2, 21}, {5, 5, 6}, {3, 2, 14}, {6, 4, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.summands << " x " << c.digits);
    const BandLayout layout = AdditionLayout(c.summands, c.digits);
    const std::vector<ProblemPlace> places = ProblemPlaces(layout);
    EXPECT_EQ(static_cast<int>(places.size()), c.problems);
    // The " f " behind the units digit of the last problem in a band fits before the
    // frame on column 80.
    for (const ProblemPlace& place : places) EXPECT_LE(place.column + 3 * c.digits, 79);
  }
}

TEST(SubtractionLayout, ProblemsPerBandAndAdvanceByDigits) {
  const struct {
    int digits, perBand, advance;
  } cases[] = {{2, 6, 12}, {3, 4, 20}, {4, 4, 19}, {5, 3, 27}, {6, 3, 25}, {7, 2, 48}, {8, 2, 45}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digits);
    const BandLayout layout = SubtractionLayout(1, c.digits);
    EXPECT_EQ(layout.perBand, c.perBand);
    EXPECT_EQ(layout.advance, c.advance);
    const std::vector<ProblemPlace> places = ProblemPlaces(layout);
    EXPECT_EQ(ProblemsByRow(places).begin()->second, c.perBand);
    EXPECT_EQ(places[0].column, 3 * c.digits + 6);  // the units column
    EXPECT_EQ(places[1].column - places[0].column, c.advance);
    for (const ProblemPlace& place : places) EXPECT_LE(place.column + 3, 79);
  }
}

TEST(SubtractionLayout, BandsBySubtrahends) {
  const struct {
    int subtrahends, firstRow, bandHeight, bands;
  } cases[] = {{1, 7, 6, 3}, {2, 6, 6, 3},  {3, 7, 9, 2},  {4, 7, 9, 2},
               {5, 6, 9, 2}, {6, 9, 18, 1}, {7, 8, 18, 1}, {8, 7, 18, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.subtrahends);
    const BandLayout layout = SubtractionLayout(c.subtrahends, 4);
    EXPECT_EQ(layout.firstRow, c.firstRow);
    EXPECT_EQ(layout.bandHeight, c.bandHeight);
    const std::map<int, int> bands = ProblemsByRow(ProblemPlaces(layout));
    EXPECT_EQ(static_cast<int>(bands.size()), c.bands);
    // Minuend, subtrahends, rule, entry and the correct difference in the work area.
    EXPECT_LE(bands.rbegin()->first + c.subtrahends + 3, 23);
  }
}

TEST(SubtractionLayout, ProblemsOfWholeSeries) {
  EXPECT_EQ(ProblemPlaces(SubtractionLayout(1, 2)).size(), 18u);
  EXPECT_EQ(ProblemPlaces(SubtractionLayout(8, 8)).size(), 2u);
  EXPECT_EQ(ProblemPlaces(SubtractionLayout(3, 5)).size(), 6u);
}

TEST(MultiplicationLayout, ProblemsPerBandAndAdvanceByProductPlaces) {
  const struct {
    int places, perBand, advance;
  } cases[] = {{3, 4, 21}, {4, 4, 20}, {5, 3, 28}, {6, 3, 27}, {7, 3, 25}, {8, 2, 48}, {9, 2, 45}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.places);
    // Split the places between the factors both ways: the layout depends on the sum.
    for (int a = 2; a <= 5; ++a) {
      const int b = c.places - a;
      if (b < 1 || b > 4) continue;
      const BandLayout layout = MultiplicationLayout(a, b);
      EXPECT_EQ(layout.perBand, c.perBand);
      EXPECT_EQ(layout.advance, c.advance);
      const std::vector<ProblemPlace> places = ProblemPlaces(layout);
      EXPECT_EQ(ProblemsByRow(places).begin()->second, c.perBand);
      EXPECT_EQ(places[0].column, 5);
      EXPECT_EQ(places[0].row, 7);
      // The " f " right of a type-1 product fits before the frame.
      for (const ProblemPlace& place : places) EXPECT_LE(place.column + 3 * c.places + 1, 79);
    }
  }
}

TEST(MultiplicationLayout, BandsByMultiplierDigits) {
  // A one-digit multiplier: three bands of 6 rows; otherwise two of 9.
  const struct {
    int a, b;
    std::vector<int> bandRows;
    size_t problems;
  } cases[] = {
      {2, 1, {7, 13, 19}, 12}, {5, 1, {7, 13, 19}, 9}, {2, 2, {7, 16}, 8}, {5, 4, {7, 16}, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " x " << c.b);
    const std::vector<ProblemPlace> places = ProblemPlaces(MultiplicationLayout(c.a, c.b));
    std::vector<int> rows;
    for (const auto& band : ProblemsByRow(places)) rows.push_back(band.first);
    EXPECT_EQ(rows, c.bandRows);
    EXPECT_EQ(places.size(), c.problems);
    // The correct product below the last band's product row stays in the work area.
    const int productRow = c.b == 1 ? rows.back() + 1 : rows.back() + c.b + 2;
    EXPECT_LE(productRow + 1, 23);
  }
}

TEST(DivisionPlaces, DiagonalPagesForEverySetting) {
  const struct {
    int n;
    int problems;
    std::vector<int> pageSizes;
  } cases[] = {{3, 8, {4, 4}}, {4, 6, {3, 3}}, {5, 6, {3, 3}},
               {6, 4, {2, 2}}, {7, 4, {2, 2}}, {8, 4, {2, 2}}};
  for (const auto& c : cases) {
    for (int v = 1; v <= 4; ++v) {
      const int largest = v <= 3 ? v + 5 : 8;
      if (c.n < v + 2 || c.n > largest) continue;
      SCOPED_TRACE(::testing::Message() << "n " << c.n << ", v " << v);
      const int q = c.n - v;
      EXPECT_EQ(DivisionProblemCount(c.n), c.problems);
      const std::vector<DivisionPlace> places = DivisionPlaces(c.n, v);
      ASSERT_EQ(static_cast<int>(places.size()), c.problems);
      std::vector<int> pageSizes{0};
      for (size_t i = 0; i < places.size(); ++i) {
        const DivisionPlace& at = places[i];
        ++pageSizes.back();
        if (pageSizes.back() == 1) {
          EXPECT_EQ(at.column, 5);
          EXPECT_EQ(at.row, 6);
        }
        // The last quotient place and the wrong mark " f (...)" fit before the frame; the
        // last remainder row stays in the work area.
        EXPECT_LE(at.column + 3 * (2 * c.n + 1), 79);
        EXPECT_LE(at.column + 3 * (c.n + v) + 3 * q + 4, 79);
        EXPECT_LE(at.row + 3 * q, 23);
        if (at.pageBreakAfter) pageSizes.push_back(0);
      }
      EXPECT_EQ(pageSizes, c.pageSizes);
      // Never a page prompt after the last problem.
      EXPECT_FALSE(places.back().pageBreakAfter);
    }
  }
}

}  // namespace
}  // namespace arithmetic
