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

}  // namespace
}  // namespace arithmetic
