#include "sumgame/sum_game_math.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "platform/random.h"

namespace sumgame {
namespace {

// Gain and loss of risk kLowestRisk + i: few numbers pay little for a hit and cost much
// for a miss.
constexpr RiskPoints kRiskPoints[] = {{10, 20}, {10, 15}, {10, 10}, {15, 5}, {25, 5}};
static_assert(sizeof(kRiskPoints) / sizeof(kRiskPoints[0]) == kHighestRisk - kLowestRisk + 1,
              "one entry per risk");

// A depth-first search over the ascending numbers: each number is first taken, then
// left out; a branch stops once it can no longer reach the sum.
class RepresentationSearch {
 public:
  RepresentationSearch(const std::vector<int>& numbers, int sum)
      : x_(numbers), sum_(sum), taken_(numbers.size(), false) {}

  std::vector<Representation> Run() {
    if (!x_.empty()) Find(0, 0, std::accumulate(x_.begin(), x_.end(), 0));
    return std::move(found_);
  }

 private:
  // partial: the total of the numbers taken before k; rest: the total of x_[k..].
  void Find(int partial, size_t k, int rest) {
    taken_[k] = true;
    const bool hasNext = k + 1 < x_.size();
    if (partial + x_[k] == sum_) {
      Representation representation;
      for (size_t i = 0; i <= k; ++i)
        if (taken_[i]) representation.push_back(x_[i]);
      found_.push_back(std::move(representation));
    } else if (hasNext && partial + x_[k] + x_[k + 1] <= sum_) {
      Find(partial + x_[k], k + 1, rest - x_[k]);
    }
    if (hasNext && partial + rest - x_[k] >= sum_ && partial + x_[k + 1] <= sum_) {
      taken_[k] = false;
      Find(partial, k + 1, rest - x_[k]);
    }
  }

  const std::vector<int>& x_;
  const int sum_;
  std::vector<bool> taken_;
  std::vector<Representation> found_;
};

int Average(const std::vector<int>& numbers) {
  const int count = static_cast<int>(numbers.size());
  return count == 0 ? 0 : std::accumulate(numbers.begin(), numbers.end(), 0) / count;
}

}  // namespace

RiskPoints PointsForRisk(int risk) {
  return kRiskPoints[std::clamp(risk, kLowestRisk, kHighestRisk) - kLowestRisk];
}

SumRange AllowedSums(const std::vector<int>& numbers) {
  const int a = Average(numbers);
  const int n = static_cast<int>(numbers.size());
  return {2 * a + 1, a * (n - 2) - 1};
}

int MoveCount(const std::vector<int>& numbers) {
  return std::min(AllowedSums(numbers).Count(), kMostMoves);
}

std::vector<int> DrawGameNumbers(int risk) {
  const int spread = 10 * risk - 10;  // 5 .. 10 * risk - 6
  std::vector<int> numbers{5 + platform::Random(spread)};
  while (static_cast<int>(numbers.size()) < risk) {
    const int drawn = 5 + platform::Random(spread);
    const auto place = std::lower_bound(numbers.begin(), numbers.end(), drawn);
    if (place != numbers.end() && *place == drawn) continue;
    numbers.insert(place, drawn);
  }
  return numbers;
}

std::vector<Representation> FindRepresentations(const std::vector<int>& numbers, int sum) {
  return RepresentationSearch(numbers, sum).Run();
}

int PointsAfterMove(int points, int risk, int representations) {
  const RiskPoints table = PointsForRisk(risk);
  return representations == 0 ? points + table.gain : points - table.loss * representations;
}

}  // namespace sumgame
