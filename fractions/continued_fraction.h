// Continued fractions: the partial denominators of a fraction by Euclid's algorithm, the
// canonical form of typed terms, and the convergents p_k / q_k.
#pragma once

#include <cstdint>
#include <vector>

namespace fractions {

// At most this many partial denominators are kept.
constexpr int kMaxTerms = 30;
// Convergents with a term above this are not computed (six digits are shown).
constexpr int64_t kLargestConvergentTerm = 999999;

// The terms of numerator / denominator (both positive): a := x div y, x := x mod y, until
// the remainder is 0 or kMaxTerms terms exist.
std::vector<int32_t> ExpandFraction(int32_t numerator, int32_t denominator);

// A trailing 1 after at least one other term is merged into the term before it, so
// [2; 3, 1, 3, 1] becomes [2; 3, 1, 4].
void MakeCanonical(std::vector<int32_t>& terms);

struct Convergent {
  int64_t p = 0;
  int64_t q = 0;
};

// p_k = a_k p_(k-1) + p_(k-2), q_k likewise, from p_-2 = 0, p_-1 = 1, q_-2 = 1, q_-1 = 0;
// stops before the first convergent whose p or q exceeds kLargestConvergentTerm.
std::vector<Convergent> Convergents(const std::vector<int32_t>& terms);

}  // namespace fractions
