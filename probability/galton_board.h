// The Galton board: balls falling through rows of nails into bins, charted against the
// binomial probabilities.
#pragma once

#include <vector>

namespace probability {

constexpr int kFewestNailRows = 2;
constexpr int kMostNailRows = 16;
constexpr int kMostBalls = 20000;

// The balls in each of the rows + 1 bins: each ball goes right at every row with
// probability 1/2, and lands in the bin of its number of right turns.
std::vector<int> DropBalls(int rows, int balls);

// The ideal share of each bin, C(rows, k) / 2^rows, by the product rule.
std::vector<double> BinomialShares(int rows);

// The screens of the Galton board until Esc.
void GaltonBoard();

}  // namespace probability
