// The random problems of the addition and subtraction teachers and of the written training.
#pragma once

#include <cstdint>
#include <vector>

namespace teacher {

// The widest operand a problem is drawn with: up to 21 of them add up within 32 bits.
constexpr int kMaxOperandDigits = 8;

// A uniform whole number 1 .. 10^digits - 1 (digits cut to 1..8), in one draw.
int32_t DrawOperand(int digits);

struct AdditionProblem {
  std::vector<int32_t> summands;
  int32_t sum = 0;
};

// count summands, each drawn with DrawOperand(digits), and their sum.
AdditionProblem MakeSummands(int count, int digits);

struct SubtractionProblem {
  int32_t minuend = 0;
  std::vector<int32_t> subtrahends;
  int32_t difference = 0;  // the part the pupil finds
};

// count subtrahends and the difference, each drawn with DrawOperand(digits); the minuend
// is their sum. The difference is therefore positive and has at most digits digits.
SubtractionProblem MakeSubtractionProblem(int count, int digits);

}  // namespace teacher
