/*
 * Draws multiplication problems, multiplies digit strings of any length and works out where the
 * parts of a written multiplication stand. The problems use 32-bit numbers, while
 * MultiplyDigitStrings works on characters for products that need more. LayOutMultiplication picks
 * the left column and row for a mode and PlaceMultiplication stores them; the sheet's methods
 * derive the remaining positions from these, so a change of left or problemRow moves the whole
 * problem.
 */
#include "teacher/multiplication.h"

#include <algorithm>
#include <vector>

#include "platform/random.h"
#include "teacher/spaced_digits.h"

namespace teacher {

int32_t DrawWithDigits(int digits) {
  // Ten digits would make limit 10 billion, beyond 32 bits; with nine it is 1,000,000,000.
  digits = std::clamp(digits, 1, 9);
  int32_t lowest = 1;
  for (int i = 1; i < digits; ++i) lowest *= 10;
  const int32_t limit = lowest * 10;
  int32_t value = 0;
  // For three digits the limit is 1000 and draws below 100 are repeated; for one digit this
  // excludes 0.
  do value = platform::Random(limit);
  while (value < lowest);
  return value;
}

MultiplicationProblem MakeMultiplication(int a, int b) {
  MultiplicationProblem problem;
  problem.multiplicand = DrawWithDigits(a);
  if (b <= 1) {
    // Factors 0 and 1 would leave nothing to calculate.
    do problem.multiplier = platform::Random(10);
    while (problem.multiplier < 2);
  } else {
    problem.multiplier = DrawWithDigits(b);
  }
  // The product stays below 10^(a + b), so it fits 32 bits while a + b is at most 9.
  problem.product = problem.multiplicand * problem.multiplier;
  problem.multiplicandText = std::to_string(problem.multiplicand);
  problem.multiplierText = std::to_string(problem.multiplier);
  problem.productText = std::to_string(problem.product);
  return problem;
}

// Both strings must hold digits and nothing else. "12" times "34" gives the partial products 48
// and 360, which add up to 408.
std::string MultiplyDigitStrings(const std::string& multiplicand, const std::string& multiplier) {
  constexpr int kProductPlaces = 16;
  const int places =
      std::max<int>(kProductPlaces, static_cast<int>(multiplicand.size() + multiplier.size()));
  // The partial products, each shifted to its place and padded with '0' on the left.
  std::vector<std::string> partials;
  const int b = static_cast<int>(multiplier.size());
  for (int k = b - 1; k >= 0; --k) {
    std::string q;
    int carry = 0;
    const int digit = multiplier[k] - '0';
    for (auto m = multiplicand.rbegin(); m != multiplicand.rend(); ++m) {
      const int total = (*m - '0') * digit + carry;
      q.insert(q.begin(), static_cast<char>('0' + total % 10));
      carry = total / 10;
    }
    // The carry is at most 8, from 9 * 9 + 8 = 89, so one character holds it.
    if (carry > 0) q.insert(q.begin(), static_cast<char>('0' + carry));
    q.append(b - 1 - k, '0');
    // Equal lengths let the addition below index all partial products by the same column.
    partials.push_back(std::string(places - q.size(), '0') + q);
  }
  std::string product;
  int carry = 0;
  for (int column = places - 1; column >= 0; --column) {
    int total = carry;
    for (const std::string& partial : partials) total += partial[column] - '0';
    product.insert(product.begin(), static_cast<char>('0' + total % 10));
    carry = total / 10;
  }
  const size_t first = product.find_first_not_of('0');
  // A product of zeros has no first digit to start from and becomes "0".
  return first == std::string::npos ? "0" : product.substr(first);
}

int MultiplicationSheet::MultiplicandUnits() const {
  return left + kDigitPitch * a - 1;
}

int MultiplicationSheet::MultiplierUnits() const {
  // The 3 columns of "  *" shift the multiplier, so its units stand at left + 3(a + b) + 2.
  return left + kDigitPitch * (a + b) + 2;
}

int MultiplicationSheet::MultiplierPlace(int k) const {
  // Type 3 starts with the multiplier's units digit: for b = 3, k = 1 uses place 3. Types 1 and 2
  // start with the leading digit.
  return type == 3 ? b - k + 1 : k;
}

int MultiplicationSheet::PartialUnits(int k) const {
  // Type 1 begins under the multiplicand's units. Types 2 and 3 put a partial product under the
  // multiplier digit it uses, stepping right or left.
  switch (type) {
    case 1:
      return MultiplicandUnits() + kDigitPitch * (k - 1);
    case 2:
      return MultiplicandUnits() + 2 * kDigitPitch + kDigitPitch * (k - 1);
    default:
      return MultiplierUnits() - kDigitPitch * (k - 1);
  }
}

int MultiplicationSheet::MultiplierMarker(int k) const {
  return type == 3 ? MultiplierUnits() - kDigitPitch * (k - 1)
                   : MultiplicandUnits() + 2 * kDigitPitch + kDigitPitch * (k - 1);
}

int MultiplicationSheet::ProductColumn() const {
  // This is the units column of the rightmost partial product: the last one in types 1 and 2, the
  // first in type 3.
  return type == 3 ? left + kDigitPitch * (a + b) + 2 : left + kDigitPitch * (a + b) - 4 + offset;
}

MultiplicationSheet PlaceMultiplication(int a, int b, int width, int type, int left,
                                        int problemRow) {
  MultiplicationSheet sheet;
  sheet.a = a;
  sheet.b = b;
  sheet.type = type;
  sheet.offset = type >= 2 ? 2 * kDigitPitch : 0;
  sheet.width = width;
  sheet.left = left;
  sheet.problemRow = problemRow;
  return sheet;
}

MultiplicationSheet LayOutMultiplication(Mode mode, int a, int b, int width, int type) {
  switch (mode) {
    case Mode::kExamples:
      // For 3 by 2 digits and width 5, left is 12 + 5 = 17 and the row 13 / 2 = 6.
      return PlaceMultiplication(a, b, width, type, (40 - 3 * width) / 2 + 5 + (b == 1 ? 10 : 0),
                                 (15 - b) / 2);
    case Mode::kOwnProblems:
      return PlaceMultiplication(a, b, width, type,
                                 (50 - 3 * width) / 2 + 6 - type + (b == 1 ? 8 : 0),
                                 b == 1 ? 4 : (16 - b) / 2);
    case Mode::kPracticeWithHints:
    case Mode::kPracticeWithoutHints:
      break;
  }
  return PlaceMultiplication(a, b, width, type, (40 - 3 * width) / 2 + 15, (15 - b) / 2);
}

}  // namespace teacher
