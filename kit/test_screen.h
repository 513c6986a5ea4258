// Helpers for the screen tests: key scripts, a filled screen and expected cells.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "platform/screen_model.h"
#include "platform/test_console.h"

namespace kit::testing {

// One piece of a key script: plain typed text, one key code, or a list of codes
// (such as platform::keys::Up()).
struct ScriptPiece {
  ScriptPiece(const char* typed) {
    for (unsigned char c : std::string_view(typed)) codes.push_back(c);
  }
  ScriptPiece(int code) : codes{code} {}
  ScriptPiece(std::vector<int> list) : codes(std::move(list)) {}
  std::vector<int> codes;
};

// Script({"12", kBackspace, platform::keys::Down(), kEnter}).
inline std::vector<int> Script(std::initializer_list<ScriptPiece> pieces) {
  size_t total = 0;
  for (const ScriptPiece& piece : pieces) total += piece.codes.size();
  // Room for every code up front: the copies never reallocate.
  std::vector<int> codes;
  codes.reserve(total);
  for (const ScriptPiece& piece : pieces)
    for (int code : piece.codes) codes.push_back(code);
  return codes;
}

// Every cell of the screen shows code in attribute attr, so a test sees what was
// overwritten or cleared.
inline void FillScreen(platform::ScreenModel& screen, char code, uint8_t attr = 7) {
  for (int row = 1; row <= platform::kScreenRows; ++row)
    for (int column = 1; column <= platform::kScreenColumns; ++column)
      screen.At(column, row) = {static_cast<uint8_t>(code), attr};
}

// A text expected at a screen position with the attribute of its first cell (-1: any).
struct Cell {
  int column, row;
  std::string text;
  int attr = -1;
};

// Checks the cells on the console's screen.
inline void ExpectCells(const platform::TestConsole& console, const std::vector<Cell>& cells) {
  for (const Cell& cell : cells) {
    const int count = static_cast<int>(platform::CountCodePoints(cell.text));
    EXPECT_EQ(console.Text(cell.column, cell.row, count), cell.text)
        << "at " << cell.column << "," << cell.row;
    if (cell.attr >= 0) {
      EXPECT_EQ(console.Attr(cell.column, cell.row), cell.attr)
          << "at " << cell.column << "," << cell.row;
    }
  }
}

// Characters column .. column + count - 1 of a row of a screen kept from an earlier moment
// (a copy of console.screen()).
inline std::string Text(const platform::ScreenModel& screen, int column, int row, int count) {
  const std::string text = screen.RowText(row);
  size_t pos = 0, start = 0;
  for (int c = 1; c < column + count && c <= platform::kScreenColumns; ++c) {
    if (c == column) start = pos;
    platform::NextCodePoint(text, pos);
  }
  return text.substr(start, pos - start);
}

// Checks the cells on a kept screen.
inline void ExpectCells(const platform::ScreenModel& screen, const std::vector<Cell>& cells) {
  for (const Cell& cell : cells) {
    const int count = static_cast<int>(platform::CountCodePoints(cell.text));
    EXPECT_EQ(Text(screen, cell.column, cell.row, count), cell.text)
        << "at " << cell.column << "," << cell.row;
    if (cell.attr >= 0) {
      EXPECT_EQ(screen.At(cell.column, cell.row).attr, cell.attr)
          << "at " << cell.column << "," << cell.row;
    }
  }
}

}  // namespace kit::testing
