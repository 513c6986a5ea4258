// The factorisation training: four numbers split into primes one factor at a time, each
// factor with its quotient.
#pragma once

#include <cstdint>
#include <vector>

namespace powers {

constexpr int kFactorisationProblems = 4;

struct FactorisationProblem {
  std::vector<int> factors;  // as the pupil sees them at the end
  int32_t product = 0;

  int FactorCount() const { return static_cast<int>(factors.size()); }
  // A faultless problem: two points for each factor with its quotient, less one.
  int MaximumPoints() const { return 2 * FactorCount() - 1; }
};

// Four factors from the factor pool; level 2 adds 1..3 from the pool's first twelve
// entries; the factors are sorted, and level 3 appends one of the large primes.
FactorisationProblem DrawFactorisationProblem(int level);
// The four problems of a series: no product twice.
std::vector<FactorisationProblem> DrawFactorisationSeries(int level);

// The primes up to 47: the factors the training takes.
bool IsAcceptedPrimeFactor(int p);

// Seconds granted per point at level 1..3.
double FactorisationAllowance(int level);

void FactorisationTraining();

}  // namespace powers
