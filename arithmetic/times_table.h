// The times-table training: 24 timed problems of the small, medium or large times
// table, as multiplications, divisions or both alternating.
#pragma once

#include <vector>

#include "kit/problem_grid.h"

namespace arithmetic {

constexpr int kTimesTableProblems = 24;

enum class TimesTableType { kMultiplication = 1, kDivision = 2, kMixed = 3 };

struct TimesTableProblem {
  int firstFactor = 0;
  int secondFactor = 0;
  bool division = false;  // product : first factor = ?

  int Product() const { return firstFactor * secondFactor; }
  // The product of a multiplication, the second factor of a division.
  int ExpectedAnswer() const { return division ? secondFactor : Product(); }
};

// The smallest factor that a level's Random(10) draws yield for either factor
// (1 or 11); a drawn 1 is never used.
int FirstFactorOffset(int level);
int SecondFactorOffset(int level);

// The 24 problems of a series at level 1..3, drawn with platform::Random: no factor 1
// and no pair of factors twice, in either order and whatever the kind. Mixed series
// multiply in odd-numbered problems and divide in even-numbered ones.
std::vector<TimesTableProblem> DrawTimesTableProblems(int level, TimesTableType type);

// Problems 1..24 in three columns of eight, two rows apart; "OK" or "f(56)" behind each.
inline constexpr kit::ProblemGrid kTimesTableGrid{
    {/*firstColumn=*/4, /*columnStep=*/25, /*firstRow=*/8, /*lastRow=*/22, /*rowStep=*/2},
    {/*rightOffset=*/18, "OK", /*wrongOffset=*/16, "f(", ")"}};

// Seconds granted per problem at level 1..3; a level outside is taken as the nearest one.
double TimesTableAllowance(int level);

// The training from the basic-arithmetic menu; returns when the pupil leaves with Esc.
void TimesTableTraining();

}  // namespace arithmetic
