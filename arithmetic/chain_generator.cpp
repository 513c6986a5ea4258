/*
 * Draws random chains of whole-number arithmetic, and small problems that have a wanted value.
 * BuildChain feeds each step's result, operator and operand into NextChainStep, which picks the
 * next operator by the size of the current value and draws an operand that keeps the result
 * positive. MakeSubProblem works the other way round, from a given value back to two numbers.
 */
#include "arithmetic/chain_generator.h"

#include "platform/random.h"

namespace arithmetic {
namespace {

using platform::Random;

ChainStep Step(int current, int op, int operand) {
  return {op, operand, Apply(current, op, operand)};
}

// A subtraction that leaves at least 1: operand from 3 to current - 1.
ChainStep SmallerBy(int current) {
  return Step(current, kMinus, Random(current - 3) + 3);
}

}  // namespace

ChainStep NextChainStep(int current, int previousOp, int previousOperand, OperandLimits limits) {
  const int maxPlus = limits.maxPlus, maxMal = limits.maxMal;
  const bool afterPlusOrMinus = IsPlusOrMinus(previousOp);
  // The rules' ranges overlap for small MaxPlus; the first that applies is taken.
  if (current < maxMal) {
    if (afterPlusOrMinus) return Step(current, kTimes, Random(maxMal - 1) + 2);
    // With MaxPlus 100 and current 7 the operand is 3 to 95, so a sum exceeds MaxPlus by 2 at
    // most.
    return Step(current, kPlus, Random(maxPlus - current) + 3);
  }
  if (current < 2 * maxMal) {
    if (afterPlusOrMinus) {
      const int divisor = LargestSmallDivisor(current, maxMal);
      // A divisor of only 2 counts as none: 14 is multiplied by 2 to 5 instead.
      if (divisor > 2) return Step(current, kDivide, divisor);
      return Step(current, kTimes, Random(4) + 2);
    }
    if (Random(10) < 5) return Step(current, kPlus, Random(maxPlus - current) + 3);
    return SmallerBy(current);
  }
  if (current < (2 * maxPlus) / 3) {
    if (afterPlusOrMinus) {
      const int times = maxPlus / current;
      // The factor is at most MaxPlus div current, so the product stays within MaxPlus: 30 under
      // 100 is multiplied by 2 or 3.
      if (times > 1) return Step(current, kTimes, Random(times - 1) + 2);
      const int divisor = LargestSmallDivisor(current, maxMal);
      if (divisor > 1) return Step(current, kDivide, divisor);
      // current is at least 2 * MaxMal here and the operand at most 2 * MaxMal - 1, so 1 or more
      // remains.
      return Step(current, kMinus, Random(2 * maxMal - 3) + 3);
    }
    if (previousOp == kTimes) return SmallerBy(current);
    return Step(current, kPlus, Random(maxPlus / 3) + 3);
  }
  const int divisor = LargestSmallDivisor(current, maxMal);
  if (divisor > 1 && divisor != previousOperand) return Step(current, kDivide, divisor);
  return Step(current, kMinus, Random(current - 5) + 3);
}

Chain BuildChain(int length, OperandLimits limits, int& lastOperand) {
  Chain chain;
  chain.start = Random(limits.maxPlus - 2) + 2;
  int current = chain.start;
  int previousOp = Random(4) + 1;
  for (int j = 0; j < length; ++j) {
    const ChainStep step = NextChainStep(current, previousOp, lastOperand, limits);
    chain.steps.push_back(step);
    current = step.result;
    previousOp = step.op;
    lastOperand = step.operand;
  }
  return chain;
}

SubProblem MakeSubProblem(int value, OperandLimits limits) {
  const int maxPlus = limits.maxPlus, maxMal = limits.maxMal;
  const int t = Random(12);
  if (value <= maxMal) {
    if (t < 5) {
      const int second = Random(maxPlus) + 5;
      return {value + second, second, kMinus};
    }
    const int second = Random(maxMal - 1) + 2;
    return {value * second, second, kDivide};
  }
  if (t <= 4) {
    const int first = Random(value - 6) + 4;
    return {first, value - first, kPlus};
  }
  if (t == 7 || t == 8) {
    const int second = Random(3) + 2;
    return {value * second, second, kDivide};
  }
  // A value without such a divisor, say 13, falls through to the subtraction below, as do t = 5
  // and 6.
  if (t >= 9) {
    const int second = LargestSmallDivisor(value, maxMal);
    if (second > 1) return {value / second, second, kTimes};
  }
  const int second = Random(maxPlus - 10) + maxMal;
  return {value + second, second, kMinus};
}

}  // namespace arithmetic
