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
      size_t length = 1;
      while (i + length < utf8.size() &&
             (static_cast<unsigned char>(utf8[i + length]) & 0xC0) == 0x80)
        ++length;
      cells_.at(column - first_) = std::string(utf8.substr(i, length));
      i += length;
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

}  // namespace teacher::testing
