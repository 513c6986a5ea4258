#include "kit/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace kit {
namespace {

// 2^63: the doubles from here on (in magnitude) are no int64_t.
constexpr double kInt64Bound = 9223372036854775808.0;
// 2^53: every double from here on (in magnitude) is a whole number.
constexpr double kWholeDoubleBound = 9007199254740992.0;

bool FitsInt64(double value) {
  return value > -kInt64Bound && value < kInt64Bound;  // false for NaN as well
}

std::string RightAligned(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// The digits of a whole double of at least 2^53 (in magnitude): its shortest significant
// digits, then zeros up to its place value (1e300: "1" and 300 zeros).
std::string ShortestWholeDigits(double value) {
  // The fewest significant digits that read back as the same double.
  char text[40];
  for (int precision = 0; precision <= std::numeric_limits<double>::max_digits10; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  const std::string scientific(text);  // "-1.2345e+300"
  const size_t e = scientific.find('e');
  const int exponent = std::stoi(scientific.substr(e + 1));
  std::string digits;
  for (size_t i = 0; i < e; ++i)
    if (scientific[i] != '.') digits += scientific[i];
  const size_t significant = digits.size() - (value < 0 ? 1 : 0);
  digits.append(exponent + 1 - significant, '0');
  return digits;
}

}  // namespace

int64_t RoundHalfAway(double value) {
  const double rounded = std::round(value);
  if (FitsInt64(rounded)) return static_cast<int64_t>(rounded);
  if (std::isnan(rounded)) return 0;
  return rounded < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

int64_t RoundHalfAwayToHundredths(double value) {
  if (!std::isfinite(value) || std::fabs(value) >= kWholeDoubleBound / 100)
    return RoundHalfAway(value * 100);
  // The fewest significant digits that read back as the same double.
  char text[40];
  for (int precision = 0; precision <= std::numeric_limits<double>::max_digits10; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  const std::string scientific(text);  // "-2.345e+00"
  const size_t e = scientific.find('e');
  const int exponent = std::stoi(scientific.substr(e + 1));
  std::string digits;
  for (size_t i = 0; i < e; ++i)
    if (scientific[i] >= '0' && scientific[i] <= '9') digits += scientific[i];
  // The digits up to the hundredths make the whole number; the next one rounds it.
  const int wholeDigits = exponent + 3;  // digits before the thousandths
  int64_t hundredths = 0;
  for (int i = 0; i < wholeDigits; ++i)
    hundredths = hundredths * 10 + (i < static_cast<int>(digits.size()) ? digits[i] - '0' : 0);
  const int next = wholeDigits >= 0 && wholeDigits < static_cast<int>(digits.size())
                       ? digits[wholeDigits] - '0'
                       : 0;
  if (next >= 5) ++hundredths;
  return value < 0 ? -hundredths : hundredths;
}

std::string Num(long long value, int width) {
  return RightAligned(std::to_string(value), width);
}

std::string Fixed(double value, int width, int decimals) {
  constexpr int kMostDecimals = 18;  // 10^18 is the largest power of ten in an int64_t
  if (decimals < 0) decimals = 0;
  if (decimals > kMostDecimals) decimals = kMostDecimals;
  int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const double scaledValue = std::round(value * static_cast<double>(scale));
  if (!FitsInt64(scaledValue)) {
    // Too large for whole-number arithmetic. From 2^53 on a double is whole: its shortest
    // digits and zero decimals. Below, printf rounds the few decimals that are left.
    char text[400];
    if (std::isfinite(value) && std::fabs(value) >= kWholeDoubleBound) {
      std::string digits = ShortestWholeDigits(value);
      if (decimals > 0) digits += "." + std::string(decimals, '0');
      return RightAligned(digits, width);
    }
    std::snprintf(text, sizeof text, "%.*f", decimals, value);  // "inf", "nan" as well
    return RightAligned(text, width);
  }
  int64_t scaled = static_cast<int64_t>(scaledValue);
  bool negative = scaled < 0;
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
  std::string text = std::to_string(magnitude / scale);
  if (decimals > 0) {
    std::string fraction = std::to_string(magnitude % scale);
    text += "." + std::string(decimals - fraction.size(), '0') + fraction;
  }
  if (negative) text.insert(0, "-");
  return RightAligned(text, width);
}

std::string MinutesAndSeconds(double seconds) {
  long long whole = static_cast<long long>(seconds);
  long long rest = whole % 60;
  return Num(whole / 60, 2) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

}  // namespace kit
