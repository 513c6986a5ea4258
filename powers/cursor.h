// Cursor helpers for screens that write on from where the last piece ended.
#pragma once

#include "platform/console.h"

namespace powers {

inline int CursorColumn() {
  return platform::Screen().CursorColumn();
}
inline int CursorRow() {
  return platform::Screen().CursorRow();
}
inline void MoveCursor(int column, int row) {
  platform::Screen().MoveCursor(column, row);
}
// Carriage return and line feed: column 1 of the next row, scrolling at the bottom.
inline void LineEnd() {
  platform::Screen().Put('\r');
  platform::Screen().Put('\n');
}
// One row down in the same column, scrolling at the bottom.
inline void LineFeed() {
  platform::Screen().Put('\n');
}
// Moves back columns and writes count blanks there.
inline void BlankBack(int columns, int count) {
  platform::ScreenModel& screen = platform::Screen();
  screen.MoveCursor(screen.CursorColumn() - columns, screen.CursorRow());
  for (int i = 0; i < count; ++i) screen.Put(' ');
}

}  // namespace powers
