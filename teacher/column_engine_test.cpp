/*
 * Checks the column arithmetic without a screen. ExpectSteps compares the fields of the computed
 * steps with a hand-worked list that runs from the units to the highest place, for additions with
 * both fillers and for subtraction by adding up. The last test covers where a carry may go and the
 * screen column of a place.
 */
#include "teacher/column_engine.h"

#include <gtest/gtest.h>

#include <vector>

namespace teacher {
namespace {

struct Expected {
  // The brace lists below fill these by position, with the digits last, although they come third
  // in ColumnStep.
  int place, carryIn, total, answer, carryOut;
  std::vector<int> digits;
};

void ExpectSteps(const ColumnProblem& problem, const std::vector<Expected>& expected) {
  const std::vector<ColumnStep> steps = ColumnSteps(problem);
  // Ends the helper on a length mismatch, before expected[i] could be indexed past its end.
  ASSERT_EQ(steps.size(), expected.size());
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(steps[i].place, expected[i].place);
    EXPECT_EQ(steps[i].carryIn, expected[i].carryIn);
    EXPECT_EQ(steps[i].total, expected[i].total);
    EXPECT_EQ(steps[i].answer, expected[i].answer);
    EXPECT_EQ(steps[i].carryOut, expected[i].carryOut);
    EXPECT_EQ(steps[i].digits, expected[i].digits);
  }
}

TEST(ColumnSteps, AdditionWritesTheUnitsOfEachColumnTotal) {
  // 697 + 193 = 890.
  ExpectSteps(AdditionColumns({"697", "193"}, 3, kEmptyPlace),
              {{3, 0, 10, 0, 1, {7, 3}}, {2, 1, 19, 9, 1, {9, 9}}, {1, 1, 8, 8, 0, {6, 1}}});
}

TEST(ColumnSteps, EmptyPlacesAreSkippedAndZerosCount) {
  // 95 + 8 + 7 = 110: the short summands have no tens; the last column carries 1.
  ExpectSteps(AdditionColumns({"95", "8", "7"}, 2, kEmptyPlace),
              {{2, 0, 20, 0, 2, {5, 8, 7}}, {1, 2, 11, 1, 1, {9}}});
  ExpectSteps(AdditionColumns({"95", "8"}, 2, '0'),
              {{2, 0, 13, 3, 1, {5, 8}}, {1, 1, 10, 0, 1, {9, 0}}});
}

TEST(ColumnSteps, SubtractionAddsUpToTheMinuendDigits) {
  // 352 - 269 = 83: 9 + 3 = 12, 1 + 6 + 8 = 15, 1 + 2 + 0 = 3.
  ExpectSteps(SubtractionColumns({"269"}, "83", 3, kEmptyPlace),
              {{3, 0, 12, 3, 1, {9}}, {2, 1, 15, 8, 1, {6}}, {1, 1, 3, 0, 0, {2}}});
  // 1003 - 998 = 5: the difference is padded with zeros that the pupil writes.
  ExpectSteps(SubtractionColumns({"998"}, "5", 3, kEmptyPlace),
              {{3, 0, 13, 5, 1, {8}}, {2, 1, 10, 0, 1, {9}}, {1, 1, 10, 0, 1, {9}}});
}

TEST(ColumnStep, OnlyAFurtherColumnReceivesTheCarry) {
  // Units 5 + 5 = 10 carry 1 to the tens; tens 1 + 9 + 1 = 11 carry 1 with no place left to take
  // it.
  const std::vector<ColumnStep> steps = ColumnSteps(AdditionColumns({"95", "15"}, 2, '0'));
  EXPECT_TRUE(steps[0].carriesOn());
  EXPECT_FALSE(steps[1].carriesOn());  // the highest column's carry goes into the result
  EXPECT_EQ(PlaceColumn(48, 3, 3), 48);
  // Two places left of the units at pitch 3: 48 - 2 * 3 = 42.
  EXPECT_EQ(PlaceColumn(48, 3, 1), 42);
}

}  // namespace
}  // namespace teacher
