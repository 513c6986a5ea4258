// The sum game's arithmetic: the game numbers, the allowed sums, the number of moves,
// the points of a move and the search for every representation of a sum.
#pragma once

#include <vector>

namespace sumgame {

constexpr int kLowestRisk = 6;
constexpr int kHighestRisk = 10;
constexpr int kStartPoints = 100;
constexpr int kMostMoves = 36;

// Points per move by risk: the gain for an impossible sum, the loss for every
// representation found.
struct RiskPoints {
  int gain, loss;
};
// Risk kLowestRisk..kHighestRisk.
RiskPoints PointsForRisk(int risk);

// The sums a player may propose: lowest..highest.
struct SumRange {
  int lowest, highest;
  bool Contains(int sum) const { return sum >= lowest && sum <= highest; }
  int Count() const { return highest - lowest + 1; }
};
// With the average a (the total of the numbers divided by their count, whole-number
// division) and n numbers: 2a + 1 .. a(n - 2) - 1.
SumRange AllowedSums(const std::vector<int>& numbers);
// The moves of a game: as many as there are allowed sums, but at most kMostMoves.
int MoveCount(const std::vector<int>& numbers);

// risk distinct random numbers from 5 to 10 * risk - 6, ascending.
std::vector<int> DrawGameNumbers(int risk);

// One way to form a sum: distinct game numbers, ascending.
using Representation = std::vector<int>;
// Every representation of sum by distinct numbers of the ascending numbers, each once;
// those with smaller numbers come first (5, 7, 8, 12 and 20: 5 + 7 + 8, then 8 + 12).
std::vector<Representation> FindRepresentations(const std::vector<int>& numbers, int sum);

// The account after a move that found representations of the proposed sum: the gain
// when there was none, otherwise the loss for each one.
int PointsAfterMove(int points, int risk, int representations);

}  // namespace sumgame
