/*
 * Draws the parts of a problem first and adds them up afterwards, so no draw has to be rejected.
 */
#include "teacher/problems.h"

#include <algorithm>

#include "platform/random.h"

namespace teacher {

int32_t DrawOperand(int digits) {
  digits = std::clamp(digits, 1, kMaxOperandDigits);
  int32_t limit = 1;
  for (int i = 0; i < digits; ++i) limit *= 10;
  // Moves the range off zero: for two digits limit is 100 and the operand lies in 1..99.
  return platform::Random(limit - 1) + 1;
}

AdditionProblem MakeSummands(int count, int digits) {
  AdditionProblem problem;
  for (int i = 0; i < count; ++i) {
    problem.summands.push_back(DrawOperand(digits));
    problem.sum += problem.summands.back();
  }
  return problem;
}

SubtractionProblem MakeSubtractionProblem(int count, int digits) {
  SubtractionProblem problem;
  for (int i = 0; i < count; ++i) {
    problem.subtrahends.push_back(DrawOperand(digits));
    problem.minuend += problem.subtrahends.back();
  }
  // Drawn after the subtrahends; moving it would change the problem a seed gives.
  problem.difference = DrawOperand(digits);
  problem.minuend += problem.difference;
  return problem;
}

}  // namespace teacher
