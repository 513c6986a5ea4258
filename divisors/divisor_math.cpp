#include "divisors/divisor_math.h"

#include <cmath>

namespace divisors {
namespace {

constexpr int kMultiplesShown = 30;
constexpr int kLastColumn = 79;  // the frame stands in column 80
constexpr int kLastRow = 23;     // the status line follows below the frame
constexpr int kContinuationColumn = 11;
// Beyond these cursor columns a number, or the end of the set, goes on the next line.
constexpr int kLastNumberStart = 74;
constexpr int kLastEndStart = 73;
constexpr int kLineStep = 2;
const std::string kSetEnd = ". . . }";

int Length(const std::string& text) {
  return static_cast<int>(text.size());
}

}  // namespace

std::vector<DivisorPair> DivisorPairs(int32_t n) {
  std::vector<DivisorPair> pairs;
  // The added half lets the loop reach an exact root despite the strict comparison: 36 gives 6.5,
  // so 6 is tried. It is too small to repeat a pair: 12 gives about 3.96, so 4|3 does not follow
  // 3|4.
  const double limit = std::sqrt(static_cast<double>(n)) + 0.5;
  for (int32_t i = 1; i < limit; ++i)
    if (n % i == 0) pairs.push_back({i, n / i});
  return pairs;
}

int DivisorCount(const std::vector<DivisorPair>& pairs) {
  const int count = 2 * static_cast<int>(pairs.size());
  // Only the last pair can be a root with itself, because the smaller divisors increase: 36 has
  // five pairs and 2 * 5 - 1 = 9 divisors.
  if (!pairs.empty() && pairs.back().divisor == pairs.back().complement) return count - 1;
  return count;
}

std::vector<EuclidStep> EuclidSteps(int32_t a, int32_t b) {
  std::vector<EuclidStep> steps;
  // With a < b the first step just swaps the two, as in 12 = 0 * 18 + 12. For b = 0 the list stays
  // empty.
  while (b != 0) {
    const int32_t r = a % b;
    steps.push_back({a, b, a / b, r});
    a = b;
    b = r;
  }
  return steps;
}

std::vector<PlacedText> MultipleSetLayout(int column, int row, int32_t c) {
  std::vector<PlacedText> placed;
  const std::string head = "V(" + std::to_string(c) + ") = {";
  placed.push_back({column, row, head});
  int at = column + Length(head);  // the cursor
  const auto fits = [&at](int length) { return at + length - 1 <= kLastColumn; };
  const auto onLastLine = [&row] { return row + kLineStep > kLastRow; };
  const auto nextLine = [&] {
    row += kLineStep;
    at = kContinuationColumn;
  };

  for (int k = 1; k <= kMultiplesShown; ++k) {
    const std::string number = std::to_string(int64_t{c} * k);
    // A number too long to end left of the frame moves on as well.
    if (at > kLastNumberStart || !fits(Length(number))) {
      if (onLastLine()) break;
      nextLine();
    }
    // The last line keeps room for the end of the set.
    if (onLastLine() && at + Length(number) + 1 > kLastEndStart) break;
    // Each number is followed by a blank, where it stays left of the frame.
    const std::string shown = fits(Length(number) + 1) ? number + " " : number;
    placed.push_back({at, row, shown});
    at += Length(number) + 1;
  }
  if (at > kLastEndStart) nextLine();
  placed.push_back({at, row, kSetEnd});
  return placed;
}

}  // namespace divisors
