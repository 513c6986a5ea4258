#include "powers/roman_numerals.h"

namespace powers {
namespace {

std::string Repeated(const char* piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

// One decimal place with its one, five and ten letters (" C", " D", " M").
std::string RomanPlace(int digit, const char* one, const char* five, const char* ten) {
  if (digit == 9) return std::string(one) + ten;
  if (digit >= 5) return five + Repeated(one, digit - 5);
  if (digit == 4) return std::string(one) + five;
  return Repeated(one, digit);
}

}  // namespace

std::string RomanText(int n) {
  const int units = n % 10;
  std::string text = Repeated(" M", n / 1000) + RomanPlace(n / 100 % 10, " C", " D", " M") +
                     RomanPlace(n / 10 % 10, " X", " L", " C");
  // The units: I's without blanks, but " IV", " V..." and " IX".
  if (units == 9) return text + " IX";
  if (units == 4) return text + " IV";
  if (units >= 5) return text + " V" + Repeated("I", units - 5);
  return text + Repeated("I", units);
}

RomanLevel RomanTrainingLevel(int level) {
  constexpr RomanLevel kLevels[] = {{3, 97, 3, 6.0}, {100, 500, 4, 8.0}, {500, 3000, 5, 10.0}};
  return kLevels[level - 1];
}

}  // namespace powers
