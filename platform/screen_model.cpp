/*
 * Keeps a text screen in memory and applies writing, scrolling and clearing to it within the
 * current window. Write converts UTF-8 and hands each code to Put or PutGlyph; PutGlyph stores the
 * cell and steps the cursor, and AdvanceLine moves down or scrolls. The cursor is held in screen
 * coordinates and kept inside the window, so cells are indexed with no further check.
 */
#include "platform/screen_model.h"

#include <algorithm>

#include "platform/cp437.h"

namespace platform {

ScreenModel::ScreenModel() = default;

void ScreenModel::SetWindow(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > kScreenColumns || bottom > kScreenRows || left > right ||
      top > bottom)
    return;
  window_ = Window{left, top, right, bottom};
  // The old cursor could lie outside the new window, so it goes to the top-left corner.
  cursorColumn_ = left;
  cursorRow_ = top;
}

void ScreenModel::MoveCursor(int column, int row) {
  if (column < 1 || row < 1 || column > window_.width() || row > window_.height()) return;
  // In a window starting at column 10, column 3 becomes screen column 12.
  cursorColumn_ = window_.left + column - 1;
  cursorRow_ = window_.top + row - 1;
}

void ScreenModel::SetForeground(int colour) {
  // The mask 0x70 keeps the background and drops the old blink bit. Colour 143 on 0x17 gives 0x10
  // | 0x0F | 0x80 = 0x9F.
  if (colour > 15)
    attr_ = static_cast<uint8_t>((attr_ & 0x70) | (colour & 0x0F) | 0x80);
  else
    attr_ = static_cast<uint8_t>((attr_ & 0x70) | (colour & 0x0F));
}

void ScreenModel::SetBackground(int colour) {
  // Blinking and foreground survive: colour 13 on 0x9E gives 0x8E | 0x50 = 0xDE.
  attr_ = static_cast<uint8_t>((attr_ & 0x8F) | ((colour & 0x07) << 4));
}

void ScreenModel::Put(uint8_t code) {
  switch (code) {
    case 7:
      ++bells_;
      return;
    case 8:
      if (cursorColumn_ > window_.left) --cursorColumn_;
      return;
    case 10:
      AdvanceLine();
      return;
    case 13:
      cursorColumn_ = window_.left;
      return;
    default:
      PutGlyph(code);
  }
}

void ScreenModel::PutGlyph(uint8_t code) {
  cells_[cursorRow_ - 1][cursorColumn_ - 1] = Cell{code, attr_};
  // The wrap happens at once, not at the next character, so filling the bottom-right cell already
  // scrolls.
  if (++cursorColumn_ > window_.right) {
    cursorColumn_ = window_.left;
    AdvanceLine();
  }
}

void ScreenModel::PutCodes(std::string_view cp437) {
  for (char c : cp437) Put(static_cast<uint8_t>(c));
}

void ScreenModel::Write(std::string_view utf8) {
  // One code for every character, converted before anything is written. Only the control
  // characters act as controls; a glyph given as such (• ◘ ◙ ♪ share their codes) is drawn.
  const std::string codes = ToCp437(utf8);
  size_t pos = 0;
  for (char code : codes) {
    const char32_t character = NextCodePoint(utf8, pos);
    if (character < 0x20)
      Put(static_cast<uint8_t>(code));
    else
      PutGlyph(static_cast<uint8_t>(code));
  }
}

void ScreenModel::AdvanceLine() {
  if (cursorRow_ < window_.bottom)
    ++cursorRow_;
  else
    ScrollWindowUp();
}

void ScreenModel::ScrollWindowUp(int rows) {
  if (rows <= 0) return;
  // Without this limit, row + rows could run past the window. With 9 rows in a window of 3,
  // nothing is copied and all three are blanked.
  rows = std::min(rows, window_.height());
  // Runs downwards, so each row is read before it is overwritten.
  for (int row = window_.top; row <= window_.bottom - rows; ++row)
    for (int col = window_.left; col <= window_.right; ++col) At(col, row) = At(col, row + rows);
  for (int row = window_.bottom - rows + 1; row <= window_.bottom; ++row)
    for (int col = window_.left; col <= window_.right; ++col) At(col, row) = Cell{' ', attr_};
}

void ScreenModel::ClearWindow() {
  for (int row = window_.top; row <= window_.bottom; ++row)
    for (int col = window_.left; col <= window_.right; ++col) At(col, row) = Cell{' ', attr_};
  cursorColumn_ = window_.left;
  cursorRow_ = window_.top;
}

void ScreenModel::ClearToEndOfRow() {
  for (int col = cursorColumn_; col <= window_.right; ++col) At(col, cursorRow_) = Cell{' ', attr_};
}

void ScreenModel::InsertRow() {
  // Runs upwards for the same reason; the window's bottom row is lost.
  for (int row = window_.bottom; row > cursorRow_; --row)
    for (int col = window_.left; col <= window_.right; ++col) At(col, row) = At(col, row - 1);
  for (int col = window_.left; col <= window_.right; ++col) At(col, cursorRow_) = Cell{' ', attr_};
}

int ScreenModel::TakeBells() {
  int bells = bells_;
  bells_ = 0;
  return bells;
}

std::string ScreenModel::RowText(int row) const {
  std::string text;
  for (int col = 1; col <= kScreenColumns; ++col) AppendUtf8(text, GlyphOf(At(col, row).code));
  return text;
}

}  // namespace platform
