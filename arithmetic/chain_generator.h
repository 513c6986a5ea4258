// The calculation chains of the chain problems: a start number and steps that add,
// subtract, multiply or divide, every intermediate result a positive whole number.
#pragma once

#include <vector>

#include "arithmetic/operators.h"

namespace arithmetic {

struct ChainStep {
  int op = kPlus;
  int operand = 0;
  int result = 0;  // the value after the step
};

struct Chain {
  int start = 0;
  std::vector<ChainStep> steps;

  int Result() const { return steps.empty() ? start : steps.back().result; }
};

// The step that follows the value current after a step with previousOp and
// previousOperand. The first of four rules by the size of current applies.
ChainStep NextChainStep(int current, int previousOp, int previousOperand, OperandLimits limits);

// A chain of length steps, drawn with platform::Random. The first step follows a randomly
// chosen operator; lastOperand is the operand used last before (0 at the start of a series)
// and holds this chain's last operand afterwards.
Chain BuildChain(int length, OperandLimits limits, int& lastOperand);

// A small problem whose value is value: first combined with second by op.
struct SubProblem {
  int first = 0;
  int second = 0;
  int op = kPlus;
};
SubProblem MakeSubProblem(int value, OperandLimits limits);

}  // namespace arithmetic
