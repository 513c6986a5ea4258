/*
 * Checks the operation sequence, the generator, the worked solutions and the equation solver
 * against each other. Fixed tables pin down exact sequences and chains, while
 * ForEachGeneratedProblem feeds seeded random problems to the broader checks. Those recompute the
 * expected result with the fraction arithmetic and require the worked solution to end in the same
 * fraction. Text turns fractions and chains into strings, both for comparing and for failure
 * messages.
 */
#include "fractions/teacher_problems.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fractions/fraction.h"
#include "platform/random.h"

namespace fractions {
namespace {

// The terms are kept as given, unreduced, because the chain cases depend on operands such as 2/4.
Fraction F(int num, int den) {
  Fraction f;
  f.num = static_cast<int16_t>(num);
  f.den = static_cast<int16_t>(den);
  f.value = static_cast<double>(num) / den;
  return f;
}

std::string Text(const Fraction& f) {
  return std::to_string(f.num) + "/" + std::to_string(f.den);
}

// The chain as the screen reads it: "2/4+1/6 = 1/2+1/6 = ...".
std::string Text(const std::vector<ChainLink>& chain) {
  std::string text;
  for (const ChainLink& link : chain) {
    // The text is empty only before the first link, so no sign stands in front of the chain.
    if (!text.empty()) text += " = ";
    text += Text(link.first);
    if (link.pair) text += OperatorCharacter(link.operation) + Text(link.second);
  }
  return text;
}

// Calls check with every problem of every level and operation that 300 seeds give.
template <typename Check>
void ForEachGeneratedProblem(Check check) {
  // Each seed yields 3 * 4 = 12 problems, 3600 in all. One generator serves all twelve, so its
  // toggle carries over between levels and operations; repeating a failure takes the whole run of
  // its seed, not just the one call.
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    platform::SeedRandom(seed);
    ProblemGenerator generator;
    for (int level = 1; level <= 3; ++level)
      for (int operation = 1; operation <= 4; ++operation)
        check(generator.Generate(level, operation), operation,
              "seed " + std::to_string(seed) + " level " + std::to_string(level) + " op " +
                  std::to_string(operation));
  }
}

TEST(OperationSequence, StartsAndTurnsLikeTheMenusSay) {
  // The expected values follow from the start: type 7 from 6 begins with 6 % 4 + 1 = 3, from 7
  // with 7 % 4 + 1 = 4. The lists also run past the end of a cycle to show that it wraps.
  const struct {
    int type, start;
    std::vector<int> operations;
  } cases[] = {
      {1, 6, {1, 1, 1}},
      {4, 6, {4, 4, 4}},
      {5, 6, {1, 2, 1, 2}},
      {6, 6, {3, 4, 3, 4}},
      {7, 6, {3, 4, 1, 2, 3}},
      // The equation trainer starts from the operator type itself.
      {5, 5, {2, 1, 2}},
      {6, 6, {3, 4}},
      {7, 7, {4, 1, 2, 3, 4}},
      {2, 2, {2, 2}},
  };
  for (const auto& c : cases) {
    OperationSequence sequence(c.type, c.start);
    std::vector<int> got;
    // The length of the expected list decides how often the sequence advances.
    for (size_t i = 0; i < c.operations.size(); ++i) got.push_back(sequence.Advance());
    EXPECT_EQ(got, c.operations) << "type " << c.type << " from " << c.start;
  }
}

TEST(WorkedSolution, OwnProblemChains) {
  // The table covers each branch of WorkedSolution, including ones the generator doesn't produce:
  // 1/4 - 3/4 is negative and keeps its sign in the numerator. A zero difference is reduced to
  // 0/1.
  const struct {
    Fraction a, b;
    int operation;
    const char* chain;
  } cases[] = {
      {F(2, 4), F(1, 6), kAddition, "2/4+1/6 = 1/2+1/6 = 3/6+1/6 = 4/6 = 2/3"},
      {F(4, 9), F(3, 8), kMultiplication, "4/9*3/8 = 1/3*1/2 = 1/6"},
      {F(1, 2), F(3, 4), kDivision, "1/2:3/4 = 1/2*4/3 = 1/1*2/3 = 2/3"},
      {F(1, 4), F(3, 4), kSubtraction, "1/4-3/4 = -2/4 = -1/2"},
      // Reducible operands that do not lower the common denominator stay as they are.
      {F(2, 4), F(1, 8), kAddition, "2/4+1/8 = 4/8+1/8 = 5/8"},
      {F(1, 6), F(1, 4), kAddition, "1/6+1/4 = 2/12+3/12 = 5/12"},
      {F(3, 4), F(3, 4), kSubtraction, "3/4-3/4 = 0/4 = 0/1"},
      {F(6, 8), F(2, 3), kMultiplication, "6/8*2/3 = 2/4*1/1 = 1/2*1/1 = 1/2"},
      {F(2, 5), F(7, 3), kMultiplication, "2/5*7/3 = 14/15"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Text(WorkedSolution(c.a, c.b, c.operation)), c.chain) << c.chain;
}

// Every generated problem of every level and operation: small terms, a result that is the
// reduced value of first op second, and a worked solution that ends with it.
TEST(ProblemGenerator, ProblemsOverManySeeds) {
  // A failed ASSERT leaves only this lambda call, so the remaining problems are still checked. The
  // positive terms are asserted first because the later steps divide by them.
  ForEachGeneratedProblem([](const FractionProblem& p, int operation, const std::string& seed) {
    const std::string what = seed + ": " + Text(p.first) + " " + Text(p.second);
    ASSERT_GT(p.first.num, 0) << what;
    ASSERT_GT(p.first.den, 0) << what;
    ASSERT_GT(p.second.num, 0) << what;
    ASSERT_GT(p.second.den, 0) << what;
    // Only sums and differences are built from proper fractions; the operands of products and
    // quotients may exceed one.
    if (operation <= kSubtraction) {
      EXPECT_LT(p.first.num, p.first.den) << what;
      EXPECT_LT(p.second.num, p.second.den) << what;
    }
    Fraction expected;
    switch (operation) {
      case kAddition:
        expected = AddFractions(p.first, p.second);
        break;
      case kSubtraction:
        expected = SubtractFractions(p.first, p.second);
        // This holds because the generator swaps the operands when the first is the smaller.
        EXPECT_GE(expected.num, 0) << what;
        break;
      case kMultiplication:
        expected = MultiplyFractions(p.first, p.second);
        break;
      default: {
        // second is the divisor as shown to the pupil, so a turned copy gives the expected product
        // and leaves the problem itself unchanged.
        Fraction inverse = p.second;
        Invert(inverse);
        expected = MultiplyFractions(p.first, inverse);
      }
    }
    // expected is not reduced here, so only the values can be compared. The next check shows that
    // the result is in lowest terms, and the end of the chain must then match it term by term.
    EXPECT_TRUE(SameValue(expected, p.result)) << what;
    Fraction reduced = p.result;
    EXPECT_FALSE(Reduce(reduced)) << what;
    EXPECT_NEAR(p.first.value, static_cast<double>(p.first.num) / p.first.den, 1e-12);
    EXPECT_NEAR(p.second.value, static_cast<double>(p.second.num) / p.second.den, 1e-12);
    const std::vector<ChainLink> chain = WorkedSolution(p.first, p.second, operation);
    ASSERT_FALSE(chain.back().pair) << what;
    EXPECT_TRUE(SameFraction(chain.back().first, p.result)) << what << " " << Text(chain);
  });
}

TEST(ProblemGenerator, VariantToggleAlternatesTheLargerDenominator) {
  // Pattern 2 and 5 put the larger denominator first and second in turn; whichever
  // comes, over many problems both orders occur for addition.
  platform::SeedRandom(7);
  ProblemGenerator generator;
  int firstLarger = 0, secondLarger = 0;
  for (int i = 0; i < 400; ++i) {
    const FractionProblem p = generator.Generate(1, kAddition);
    // A ratio above 4 leaves out RaiseToMultipleDenominators, whose q2 is at most four times q1,
    // and TripleAndDoubleDenominators, which ends at 4 to 3 at most. The fivefold denominators of
    // the generator's default case still count.
    if (p.first.den > 4 * p.second.den) ++firstLarger;
    if (p.second.den > 4 * p.first.den) ++secondLarger;
  }
  EXPECT_GT(firstLarger, 20);
  EXPECT_GT(secondLarger, 20);
}

// The unknown in every position: the computation the trainer shows ends with X.
TEST(SolveEquation, InverseFormulasOverManySeeds) {
  ForEachGeneratedProblem([](const FractionProblem& p, int operation, const std::string& seed) {
    // The index is the position less one: first operand, second operand, result.
    const Fraction places[] = {p.first, p.second, p.result};
    for (int position = 1; position <= 3; ++position) {
      Fraction x = places[position - 1];
      // An operand can be drawn unreduced, say 2/4, while the chain ends with 1/2; without this
      // step the comparison by terms would fail.
      Reduce(x);
      const EquationSolution s = SolveEquation(position, operation, p);
      const std::vector<ChainLink> chain = WorkedSolution(s.first, s.second, s.operation);
      EXPECT_TRUE(SameFraction(chain.back().first, x))
          << seed << " position " << position << ": " << Text(chain) << " for X = " << Text(x);
    }
  });
}

TEST(SolveEquation, PositionsOfTheUnknown) {
  const struct {
    int type;
    std::vector<int> positions;
  } cases[] = {
      {1, {1, 1, 1}},
      {3, {3, 3}},
      {4, {1, 2, 1, 2}},
      {5, {3, 1, 2, 3, 1}},
  };
  for (const auto& c : cases) {
    // Starting from the type gives 4 % 2 + 1 = 1 for type 4 and 5 % 3 + 1 = 3 for type 5.
    int position = c.type;
    std::vector<int> got;
    // Each position found is stored back and is the input of the next call, which makes the cycle
    // run.
    for (size_t i = 0; i < c.positions.size(); ++i)
      got.push_back(position = NextUnknownPosition(c.type, position));
    EXPECT_EQ(got, c.positions) << c.type;
  }
}

}  // namespace
}  // namespace fractions
