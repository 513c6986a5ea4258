#include "kit/number_format.h"

#include <cmath>

namespace kit {

int64_t RoundHalfAway(double value) {
  return static_cast<int64_t>(std::round(value));
}

std::string Num(long long value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string Fixed(double value, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  int64_t scaled = RoundHalfAway(value * static_cast<double>(scale));
  bool negative = scaled < 0;
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
  std::string text = std::to_string(magnitude / scale);
  if (decimals > 0) {
    std::string fraction = std::to_string(magnitude % scale);
    text += "." + std::string(decimals - fraction.size(), '0') + fraction;
  }
  if (negative) text.insert(0, "-");
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string MinutesAndSeconds(double seconds) {
  long long whole = static_cast<long long>(seconds);
  long long rest = whole % 60;
  return Num(whole / 60, 2) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

}  // namespace kit
