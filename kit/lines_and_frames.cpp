/*
 * Draws lines, tees and frames from box-drawing codes in the current attribute, at positions
 * relative to the current window. Most pieces go through PutAt, which moves the cursor and writes;
 * right-hand corners and divider ends that may touch the window's last cell go through SetCell.
 */
#include "kit/lines_and_frames.h"

#include <cstdint>

#include "platform/console.h"

namespace kit {
namespace {

struct BoxPieces {
  uint8_t horizontal, vertical;
  uint8_t topLeft, topRight, bottomLeft, bottomRight;
  uint8_t dividerLeft, dividerRight;
};

constexpr BoxPieces kSingle{196, 179, 218, 191, 192, 217, 195, 180};
constexpr BoxPieces kDouble{205, 186, 201, 187, 200, 188, 204, 185};
constexpr uint8_t kTeeDown = 194;

const BoxPieces& PiecesOf(int style) {
  // Any style other than 1 gives the double line.
  return style == 1 ? kSingle : kDouble;
}

void PutAt(int column, int row, uint8_t code) {
  platform::Screen().MoveCursor(column, row);
  platform::Screen().Put(code);
}

// Sets the cell itself: writing the window's bottom-right cell through Put would scroll.
void SetCell(int column, int row, uint8_t code) {
  platform::ScreenModel& screen = platform::Screen();
  const platform::Window& window = screen.window();
  // Cells outside the window are skipped, since At is given screen positions and not window ones.
  if (column < 1 || row < 1 || column > window.width() || row > window.height()) return;
  screen.At(window.left + column - 1, window.top + row - 1) = {code, screen.attribute()};
}

}  // namespace

void VerticalLine(int column, int row, int count, int style) {
  for (int i = 0; i < count; ++i) PutAt(column, row + i, PiecesOf(style).vertical);
}

void HorizontalLine(int column, int row, int count, int style) {
  platform::Screen().MoveCursor(column, row);
  for (int i = 0; i < count; ++i) platform::Screen().Put(PiecesOf(style).horizontal);
}

void DrawTee(int column, int row, int width, int height) {
  // Width 5 at column 10 covers columns 8 to 12; an even width of 4 covers 8 to 11, with the extra
  // cell on the left.
  HorizontalLine(column - width / 2, row, width, 1);
  VerticalLine(column, row, height, 1);
  // Comes last because both lines have already written this cell.
  PutAt(column, row, kTeeDown);
}

void DrawFrame(int column, int row, int width, int height, int style) {
  const BoxPieces& box = PiecesOf(style);
  int right = column + width - 1;
  int bottom = row + height - 1;
  PutAt(column, bottom, box.bottomLeft);
  SetCell(right, bottom, box.bottomRight);
  PutAt(column, row, box.topLeft);
  PutAt(right, row, box.topRight);
  HorizontalLine(column + 1, row, width - 2, style);
  // Stops one cell before the right edge, so the corner set above is kept.
  HorizontalLine(column + 1, bottom, width - 2, style);
  VerticalLine(column, row + 1, height - 2, style);
  VerticalLine(right, row + 1, height - 2, style);
}

void DrawDividedFrame(int column, int row, int width, int height, int offset, int style) {
  DrawFrame(column, row, width, height, style);
  const BoxPieces& box = PiecesOf(style);
  // The offset is the number of rows between top edge and divider: row 1 with offset 2 puts it in
  // row 4.
  int divider = row + offset + 1;
  PutAt(column, divider, box.dividerLeft);
  SetCell(column + width - 1, divider, box.dividerRight);
  HorizontalLine(column + 1, divider, width - 2, style);
}

}  // namespace kit
