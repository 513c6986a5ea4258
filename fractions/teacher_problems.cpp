/*
 * Makes the problems for the teacher and the equation trainer and works them out step by step.
 * OperationSequence picks the operation, ProblemGenerator draws operands and a reduced result, and
 * WorkedSolution rebuilds the way to that result as a list of links. SolveEquation rearranges a
 * problem so that the same WorkedSolution ends with the unknown. The sequence and the generator
 * keep state between calls, so one object of each has to serve a whole run of problems.
 */
#include "fractions/teacher_problems.h"

#include <string>
#include <utility>
#include <vector>

#include "fractions/fraction.h"
#include "fractions/number_theory.h"
#include "fractions/problem_draws.h"
#include "platform/random.h"

namespace fractions {
namespace {

using platform::Random;

constexpr char kOperatorCharacters[] = {'+', '-', '*', ':'};
constexpr const char* kOperatorTypeNames[] = {"PLUS",       "MINUS",     "MAL",       "DURCH",
                                              "PLUS/MINUS", "MAL/DURCH", "VERMISCHTE"};

// Reduces the two terms like a fraction; true when they had a common divisor.
bool ReducePair(int16_t& upper, int16_t& lower) {
  Fraction f;
  f.num = upper;
  f.den = lower;
  // Without a common divisor both terms stay untouched.
  if (!Reduce(f)) return false;
  upper = f.num;
  lower = f.den;
  return true;
}

}  // namespace

std::string OperatorTypeName(int operatorType) {
  return operatorType >= 1 && operatorType <= 7 ? kOperatorTypeNames[operatorType - 1] : "";
}

char OperatorCharacter(int operation) {
  return operation >= 1 && operation <= 4 ? kOperatorCharacters[operation - 1] : '?';
}

int OperationOfCharacter(char character) {
  for (int i = 0; i < 4; ++i)
    if (kOperatorCharacters[i] == character) return i + 1;
  return 0;
}

int OperationSequence::Advance() {
  switch (type_) {
    case 5:
      // value_ is both the last operation and the state for the next: a start of 6 is even and
      // gives addition, then 1 is odd and gives subtraction.
      value_ = value_ % 2 != 0 ? kSubtraction : kAddition;
      break;
    case 6:
      value_ = value_ % 2 != 0 ? kDivision : kMultiplication;
      break;
    case 7:
      value_ = value_ % 4 + 1;
      break;
    default:
      value_ = type_;
  }
  return value_;
}

FractionProblem ProblemGenerator::Generate(int level, int operation) {
  if (operation == kAddition || operation == kSubtraction) return AddSubtract(level, operation);

  const ProductProblem p = MakeProductProblem(level);
  FractionProblem problem;
  problem.first = MakeFraction(p.p1, p.q1);
  problem.second = MakeFraction(p.p2, p.q2);
  problem.result = MultiplyFractions(problem.first, problem.second);
  if (operation == kDivision) {
    // The result is already computed as a product, so turning the second factor now makes it the
    // divisor of the same problem. Inverting earlier would spoil the result.
    Invert(problem.second);
    problem.second.value = 1 / problem.second.value;
  }
  Reduce(problem.result);
  return problem;
}

FractionProblem ProblemGenerator::AddSubtract(int level, int operation) {
  const int L = level;
  // B is at least 2, so each q1 drawn is at least 2 and leaves room for a numerator from 1 to q1 -
  // 1.
  const int B = 3 * L - 1;
  int q1 = Random(2 * L + 7) + B;
  int q2 = 0;
  switch (Random(6)) {
    case 0:
    case 1:
      q2 = DrawOtherThan(2 * L + 7, B, q1);
      break;
    case 2:
      // The toggle is shared with the default case, so the two patterns together take turns in
      // which operand gets the large denominator. As it starts off, the first such problem has it
      // in front.
      toggle_ = !toggle_;
      if (!toggle_) {
        q2 = (2 * L + Random(L + 5)) * q1;
      } else {
        q2 = q1;
        q1 = (2 * L + Random(L + 5)) * q2;
      }
      break;
    case 3:
      RaiseToMultipleDenominators(L, q1, q2);
      break;
    case 4:
      TripleAndDoubleDenominators(B, q1, q2);
      break;
    default: {
      const int x = q1;
      toggle_ = !toggle_;
      if (!toggle_) {
        // The second is five times the first: x = 3 gives 8 and 40.
        q1 = x + 5;
        q2 = 5 * x + 25;
      } else {
        q2 = x + 5;
        q1 = 5 * x + 25;
      }
    }
  }
  FractionProblem problem;
  problem.first = MakeFraction(Random(q1 - 1) + 1, q1);
  problem.second = MakeFraction(Random(q2 - 1) + 1, q2);
  // Cross-multiplying compares the fractions exactly, in int. Equal operands stay in order and
  // give zero.
  if (operation == kSubtraction &&
      problem.first.num * problem.second.den < problem.first.den * problem.second.num)
    std::swap(problem.first, problem.second);
  problem.result = operation == kAddition ? AddFractions(problem.first, problem.second)
                                          : SubtractFractions(problem.first, problem.second);
  Reduce(problem.result);
  return problem;
}

std::vector<ChainLink> WorkedSolution(const Fraction& first, const Fraction& second,
                                      int operation) {
  std::vector<ChainLink> chain;
  Fraction a = first;
  Fraction b = second;
  // Each link copies a and b as they stand, so later changes don't alter links already in the
  // chain.
  const auto showPair = [&](int op) { chain.push_back({true, a, b, op}); };
  const auto showOne = [&] { chain.push_back({false, a, Fraction{}, operation}); };
  showPair(operation);

  if (operation == kAddition || operation == kSubtraction) {
    int16_t g = Lcm(a.den, b.den);
    // When one denominator is already the common one, as in 2/4 + 1/8, the operands stay
    // unreduced. 2/4 + 1/6 is reduced first, which lowers the common denominator from 12 to 6.
    if (g != a.den && g != b.den) {
      // Both reductions run before either outcome is tested; joining the calls with || could skip
      // the second.
      const bool changedA = Reduce(a);
      const bool changedB = Reduce(b);
      if (changedA || changedB) {
        showPair(operation);
        g = Lcm(a.den, b.den);
      }
    }
    if (a.den != b.den) {
      ExpandTo(g, a);
      ExpandTo(g, b);
      showPair(operation);
    }
    a.num = static_cast<int16_t>(operation == kAddition ? a.num + b.num : a.num - b.num);
    showOne();
    if (Reduce(a)) showOne();
    return chain;
  }

  if (operation == kDivision) {
    Invert(b);
    showPair(kMultiplication);
  }
  // 6/8 * 2/3 first becomes 2/4 * 1/1 crosswise, then 1/2 * 1/1.
  const bool crossFirst = ReducePair(a.num, b.den);
  const bool crossSecond = ReducePair(b.num, a.den);
  if (crossFirst || crossSecond) showPair(kMultiplication);
  const bool changedA = Reduce(a);
  const bool changedB = Reduce(b);
  if (changedA || changedB) showPair(kMultiplication);
  // No numerator shares a divisor with either denominator any more, so the product needs no final
  // Reduce.
  a = MultiplyFractions(a, b);
  showOne();
  return chain;
}

EquationSolution SolveEquation(int position, int operation, const FractionProblem& problem) {
  const Fraction& A = problem.first;
  const Fraction& B = problem.second;
  const Fraction& C = problem.result;
  switch (position) {
    case 1: {
      // Indexed by operation 1..4; the 0 in front only fills the unused place.
      static constexpr int kInverse[] = {0, kSubtraction, kAddition, kDivision, kMultiplication};
      return {C, B, kInverse[operation]};
    }
    case 2:
      switch (operation) {
        case kAddition:
          return {C, A, kSubtraction};
        case kSubtraction:
          // Here the unknown is taken away, so X = A - C and not C + A: 3/4 - X = 1/2 gives X =
          // 1/4. Division follows the same pattern.
          return {A, C, kSubtraction};
        case kMultiplication:
          return {C, A, kDivision};
        default:
          return {A, C, kDivision};
      }
    default:
      return {A, B, operation};
  }
}

int NextUnknownPosition(int equationType, int position) {
  if (equationType <= 3) return equationType;
  // Type 4 cycles through two positions and type 5 through three. Starting from the type itself
  // gives 1 for type 4 and 3 for type 5.
  return position % (equationType - 2) + 1;
}

}  // namespace fractions
