// The 80x25 colour text screen: cells, current window, cursor and attribute.
// Pure state with no I/O; the console back ends show it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

constexpr int kScreenColumns = 80;
constexpr int kScreenRows = 25;

struct Cell {
  uint8_t code = ' ';
  uint8_t attr = 7;
  bool operator==(const Cell& o) const { return code == o.code && attr == o.attr; }
  bool operator!=(const Cell& o) const { return !(*this == o); }
};

// A rectangle of the screen in 1-based screen columns and rows, bounds inclusive.
struct Window {
  int left = 1, top = 1, right = kScreenColumns, bottom = kScreenRows;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

class ScreenModel {
 public:
  ScreenModel();

  // Window. Positions of the other operations count from its top-left cell (1,1).
  // A window that does not fit the screen is ignored.
  void SetWindow(int left, int top, int right, int bottom);
  const Window& window() const { return window_; }

  // Cursor, window-relative. A position outside the window is ignored.
  void MoveCursor(int column, int row);
  int CursorColumn() const { return cursorColumn_ - window_.left + 1; }
  int CursorRow() const { return cursorRow_ - window_.top + 1; }
  int CursorScreenColumn() const { return cursorColumn_; }
  int CursorScreenRow() const { return cursorRow_; }

  // Attribute: background * 16 + foreground, plus 128 for blinking.
  void SetAttribute(uint8_t attr) { attr_ = attr; }
  uint8_t attribute() const { return attr_; }
  // 0..15 replace the foreground and clear blinking; above 15 set c mod 16 and blink.
  void SetForeground(int colour);
  // The background becomes colour mod 8.
  void SetBackground(int colour);

  // Writes one code at the cursor. 7, 8, 10 and 13 are the controls bell, backspace
  // (not past the window's left edge), line feed (keeping the column) and carriage
  // return; every other code is a character. Wraps at the right edge, scrolls the
  // window at its bottom.
  void Put(uint8_t code);
  // Writes the cell as a character, whatever its code.
  void PutGlyph(uint8_t code);
  // Writes code page 437 bytes with Put.
  void PutCodes(std::string_view cp437);
  // Writes UTF-8 text: the control characters (U+0007 ...) with Put, every other
  // character as its glyph (so "•" draws code 7 and rings no bell). Throws NoCp437Code,
  // before writing anything, for a character the screen cannot show.
  void Write(std::string_view utf8);

  void ClearWindow();      // blanks in the current attribute, cursor to (1,1)
  void ClearToEndOfRow();  // from the cursor to the window's right edge
  void InsertRow();        // blank row at the cursor row; the rows below move down
  // Moves the window's rows up by the given count (at most its height); blank rows in the
  // current attribute come in at the bottom. The cursor stays where it is.
  void ScrollWindowUp(int rows = 1);

  // Bells rung since the last call.
  int TakeBells();

  // Cells in 1-based screen positions.
  const Cell& At(int column, int row) const { return cells_[row - 1][column - 1]; }
  Cell& At(int column, int row) { return cells_[row - 1][column - 1]; }
  // A screen row's glyphs as UTF-8 (80 characters).
  std::string RowText(int row) const;

 private:
  void AdvanceLine();

  std::array<std::array<Cell, kScreenColumns>, kScreenRows> cells_{};
  Window window_;
  int cursorColumn_ = 1, cursorRow_ = 1;
  uint8_t attr_ = 7;
  int bells_ = 0;
};

}  // namespace platform
