// For the teacher's screen tests: the expected text of part of a screen row, built from
// texts put at their columns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"

namespace teacher::testing {

// Columns first .. first + count - 1 of a row, blank until texts are put into them.
class ExpectedRow {
 public:
  ExpectedRow(int first, int count) : first_(first), cells_(count, " ") {}
  ExpectedRow& Put(int column, std::string_view utf8) {
    for (size_t i = 0; i < utf8.size(); ++column) {
      const size_t start = i;
      platform::NextCodePoint(utf8, i);
      cells_.at(column - first_) = std::string(utf8.substr(start, i - start));
    }
    return *this;
  }
  std::string Text() const {
    std::string text;
    for (const std::string& cell : cells_) text += cell;
    return text;
  }

 private:
  int first_;
  std::vector<std::string> cells_;
};

// A number at the digit pitch (3 columns) with its units on screen column right, inside
// columns first .. first + count - 1.
inline ExpectedRow Spaced(int first, int count, int right, const std::string& digits) {
  ExpectedRow row(first, count);
  for (size_t k = 0; k < digits.size(); ++k)
    row.Put(right - 3 * static_cast<int>(k), std::string(1, digits[digits.size() - 1 - k]));
  return row;
}

}  // namespace teacher::testing
