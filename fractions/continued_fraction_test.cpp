/*
 * Checks expansion, the canonical form and the convergents against results worked out by hand,
 * with both limits included: the number of terms and the size of a convergent. Two helpers split a
 * list of convergents into numerators and denominators so that each can be compared as a plain
 * list.
 */
#include "fractions/continued_fraction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace fractions {
namespace {

using Terms = std::vector<int32_t>;

std::vector<int64_t> Numerators(const std::vector<Convergent>& c) {
  std::vector<int64_t> p;
  for (const Convergent& k : c) p.push_back(k.p);
  return p;
}
std::vector<int64_t> Denominators(const std::vector<Convergent>& c) {
  std::vector<int64_t> q;
  for (const Convergent& k : c) q.push_back(k.q);
  return q;
}

// A fraction below 1 starts with the term 0, as 19/43 does.
TEST(ContinuedFraction, ExpandsByEuclid) {
  const struct {
    int32_t num, den;
    Terms terms;
  } cases[] = {
      {43, 19, {2, 3, 1, 4}},   {355, 113, {3, 7, 16}}, {19, 43, {0, 2, 3, 1, 4}}, {6, 3, {2}},
      {999999, 2, {499999, 2}},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandFraction(c.num, c.den), c.terms) << c.num;
}

// In full this expansion has 31 terms, thirty ones and a final 2, so the limit cuts it off just
// before the 2.
TEST(ContinuedFraction, StopsAtThirtyTerms) {
  // Consecutive Fibonacci numbers give nothing but ones.
  const Terms terms = ExpandFraction(3524578, 2178309);
  ASSERT_EQ(terms.size(), static_cast<size_t>(kMaxTerms));
  for (const int32_t a : terms) EXPECT_EQ(a, 1);
}

TEST(ContinuedFraction, TrailingOneMergesIntoTheTermBefore) {
  const struct {
    Terms typed, canonical;
  } cases[] = {
      {{2, 3, 1, 3, 1}, {2, 3, 1, 4}},
      {{2, 1}, {3}},
      {{1}, {1}},
      {{2, 3, 1, 4}, {2, 3, 1, 4}},
  };
  // Taken by value, because the table is const and MakeCanonical changes its argument in place.
  for (auto c : cases) {
    MakeCanonical(c.typed);
    EXPECT_EQ(c.typed, c.canonical);
  }
}

TEST(ContinuedFraction, ConvergentsOf43Over19And355Over113) {
  const std::vector<Convergent> c = Convergents({2, 3, 1, 4});
  EXPECT_EQ(Numerators(c), (std::vector<int64_t>{2, 7, 9, 43}));
  EXPECT_EQ(Denominators(c), (std::vector<int64_t>{1, 3, 4, 19}));
  const std::vector<Convergent> pi = Convergents(ExpandFraction(355, 113));
  EXPECT_EQ(Numerators(pi), (std::vector<int64_t>{3, 22, 355}));
  EXPECT_EQ(Denominators(pi), (std::vector<int64_t>{1, 7, 113}));
}

TEST(ContinuedFraction, ConvergentsStopBeforeSevenDigits) {
  // [999; 999, 999]: 999/1 and 998002/999, then 997004997/998002 is too long.
  const std::vector<Convergent> c = Convergents({999, 999, 999});
  EXPECT_EQ(Numerators(c), (std::vector<int64_t>{999, 998002}));
  EXPECT_EQ(Denominators(c), (std::vector<int64_t>{1, 999}));
  // Six-digit terms: products beyond 32 bits are formed without wrapping.
  EXPECT_EQ(Convergents({999999, 999999}).size(), 1u);
  // The very first convergent, 1000000/1, is already too large, so nothing is returned.
  EXPECT_TRUE(Convergents({1000000}).empty());
}

}  // namespace
}  // namespace fractions
