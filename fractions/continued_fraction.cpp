/*
 * Turns a fraction into continued-fraction terms, normalises typed terms and computes convergents
 * up to a size limit.
 */
#include "fractions/continued_fraction.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace fractions {

std::vector<int32_t> ExpandFraction(int32_t numerator, int32_t denominator) {
  std::vector<int32_t> terms;
  int32_t x = numerator;
  int32_t y = denominator;
  // A denominator of 0 would divide by zero below, so the list stays empty.
  if (y <= 0) return terms;
  for (;;) {
    terms.push_back(x / y);
    x %= y;
    if (x == 0 || static_cast<int>(terms.size()) == kMaxTerms) return terms;
    // The divisor becomes the next dividend: 43/19 gives 2 remainder 5, 19/5 gives 3 remainder 4,
    // then 1 and 4.
    std::swap(x, y);
  }
}

void MakeCanonical(std::vector<int32_t>& terms) {
  if (terms.size() > 1 && terms.back() == 1) {
    terms.pop_back();
    ++terms.back();
  }
}

std::vector<Convergent> Convergents(const std::vector<int32_t>& terms) {
  std::vector<Convergent> result;
  Convergent beforeLast{0, 1};  // p_-2, q_-2
  Convergent last{1, 0};        // p_-1, q_-1
  for (const int32_t a : terms) {
    const Convergent next{a * last.p + beforeLast.p, a * last.q + beforeLast.q};
    if (next.p > kLargestConvergentTerm || next.q > kLargestConvergentTerm) break;
    result.push_back(next);
    beforeLast = last;
    last = next;
  }
  return result;
}

}  // namespace fractions
