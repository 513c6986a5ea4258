// The single problems: 16 timed problems with one operator each, as expressions or in
// word form, asking the result or a number that moves through the three places.
#pragma once

#include "arithmetic/operators.h"
#include "kit/problem_grid.h"

namespace arithmetic {

constexpr int kSingleProblems = 16;

// Kept from series to series while the training runs.
struct SingleProblemsSettings {
  int operators = 1;  // 1 plus only .. 4 all four
  int type = 1;       // 1, 2 expressions; 3, 4 word form; 2 and 4 move the asked number
  OperandLimits limits;

  bool WordForm() const { return type >= 3; }
  bool MovesAskedNumber() const { return type == 2 || type == 4; }
  // MaxMal is asked (and counts) only with times and divide.
  bool UsesMaxMal() const { return operators >= 3; }
};

// first op second = result, all whole numbers of at least 2; no division leaves a rest.
struct SingleProblem {
  int op = kPlus;
  int first = 0;
  int second = 0;
  int result = 0;

  // The number at place 1 (first operand), 2 (second operand) or 3 (result).
  int At(int place) const { return place == 1 ? first : place == 2 ? second : result; }
};

// A problem with one of the first operators operators (1..4), drawn with platform::Random.
SingleProblem DrawSingleProblem(int operators, OperandLimits limits);

// The place asked next: 3, 1, 2, 3, ... for the moving types, always 3 otherwise.
int NextAskedPlace(int place, const SingleProblemsSettings& settings);

// Seconds per problem: 2.5 * (log10(MaxPlus) + MaxMal / 7), the MaxMal term 0 without
// times and divide.
double SingleProblemsAllowance(const SingleProblemsSettings& settings);

// Expressions: problems 1..8 at column 4, 9..16 at column 43. Word form: all at column 4,
// starting again at the top after the eighth.
inline constexpr kit::ProblemGrid kSingleExpressionGrid{
    {/*firstColumn=*/4, /*columnStep=*/39, /*firstRow=*/8, /*lastRow=*/22, /*rowStep=*/2},
    {/*rightOffset=*/25, "Richtig", /*wrongOffset=*/25, " f(", ") "}};
inline constexpr kit::ProblemGrid kSingleWordGrid{
    {/*firstColumn=*/4, /*columnStep=*/0, /*firstRow=*/8, /*lastRow=*/22, /*rowStep=*/2},
    {/*rightOffset=*/65, "OK", /*wrongOffset=*/65, " f(", ") "}};

// The training from the basic-arithmetic menu; returns when the pupil leaves with Esc.
void SingleProblemsTraining();

}  // namespace arithmetic
