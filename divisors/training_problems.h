// The problems of the divisor and multiple trainings, drawn with platform::Random from
// a seeded generator: plain functions, so tests call them directly.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace divisors {

// "x is (not) an element of V(n)", to be marked J when the claim is true.
struct MultiplesProblem {
  int n = 0;
  int x = 0;
  bool claimsElement = false;

  bool ClaimTrue() const { return (x % n == 0) == claimsElement; }
};

constexpr int kMultiplesProblems = 24;
// 24 claims at level 1..3; no base and value twice.
std::vector<MultiplesProblem> DrawMultiplesProblems(int level);
double MultiplesAllowance(int level);

struct NumberPair {
  int a = 0;
  int b = 0;
};

constexpr int kLcmProblems = 16;
// 16 pairs at level 1..3 whose LCM has at most four digits; no pair twice in either order.
std::vector<NumberPair> DrawLcmProblems(int level);
double LcmAllowance(int level);

struct GcdProblem {
  int a = 0;
  int b = 0;
  int gcd = 0;
};

constexpr int kGcdProblems = 16;
// 16 problems at level 1..3: a * g and b * g with a, b coprime; no pair twice in either
// order.
std::vector<GcdProblem> DrawGcdProblems(int level);
double GcdAllowance(int level);

// The divisors of the rule training with the points a right mark gives and a wrong mark
// costs.
struct TestDivisor {
  int divisor;
  int rightPoints;
  int wrongPoints;
};
constexpr std::array<TestDivisor, 7> kTestDivisors = {
    {{2, 1, 3}, {3, 2, 1}, {4, 2, 2}, {5, 1, 3}, {6, 1, 3}, {9, 2, 1}, {11, 2, 1}}};
constexpr int kTestNumbers = 8;
// A test number at level 1..3: a drawn factor times 6..105, 6..10005 or 6..70000005.
int32_t DrawTestNumber(int level);
double DivisibilityRuleAllowance(int level);

constexpr int kDivisorSetProblems = 5;
// Five different numbers at level 1..3: a base number times 1, times 2 or 3, or times 6.
std::vector<int32_t> DrawDivisorSetNumbers(int level);
double DivisorSetAllowance(int level);

}  // namespace divisors
