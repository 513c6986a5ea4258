/*
 * Builds the rules, blanks and padded texts of the worksheet and counts digits.
 */
#include "teacher/worksheet.h"

namespace teacher {

std::string Rule(int count) {
  std::string rule;
  for (int i = 0; i < count; ++i) rule += "─";
  return rule;
}

std::string Blanks(int count) {
  return std::string(count > 0 ? count : 0, ' ');
}

std::string PadLeft(const std::string& text, int width, char filler) {
  // Counts bytes, so the text should be plain ASCII.
  const int missing = width - static_cast<int>(text.size());
  return missing > 0 ? std::string(missing, filler) + text : text;
}

int DigitCount(long long value) {
  // Starts at 1 so that 0 has one digit.
  int count = 1;
  while (value >= 10) {
    value /= 10;
    ++count;
  }
  return count;
}

}  // namespace teacher
