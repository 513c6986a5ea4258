/*
 * Draws text-mode windows, frames, buttons and message boxes on the one shared platform::Screen().
 * Cursor, colours and the current window are state that each call changes and the next one builds
 * on, so the order of calls matters. ShadowWindow sets the window, ShadowPanel adds a frame to it,
 * and the warning and message boxes add title and text to that. Panels and boxes leave their
 * window set; TitledBox, ClearStatusRow and WipeScreen end with the full screen.
 */
#include "divisorclasses/window_toolkit.h"

#include <algorithm>

#include "kit/colours.h"
#include "kit/keys.h"
#include "kit/lines_and_frames.h"
#include "kit/panels.h"
#include "kit/write.h"
#include "platform/console.h"
#include "platform/cp437.h"

namespace divisorclasses {
namespace {

// Code page 437 codes; the initialisers below rely on this field order.
struct Corners {
  unsigned char topLeft, topRight, bottomLeft, bottomRight;
};
constexpr Corners kSingleCorners{218, 191, 192, 217};
constexpr Corners kDoubleCorners{201, 187, 200, 188};

// A half block shows the foreground in one half of its cell and the background in the other, which
// gives edges thinner than a cell.
constexpr unsigned char kFullBlock = 219;
constexpr unsigned char kLowerHalf = 220;
constexpr unsigned char kUpperHalf = 223;
constexpr unsigned char kLeftHalf = 221;
constexpr unsigned char kRightHalf = 222;
constexpr unsigned char kTitleLeft = 184;   // ╕
constexpr unsigned char kTitleRight = 213;  // ╒

constexpr int kWipeSteps = 25;
constexpr int kWipePauseMs = 75;

void PutAt(int column, int row, unsigned char code) {
  platform::Screen().MoveCursor(column, row);
  platform::Screen().PutGlyph(code);
}

// The bright form of a background colour; brown's is light red.
int BrightOf(int background) {
  // Adding the bright bit to brown, 6, would give 14, yellow.
  return background == kit::kBrown ? kit::kLightRed : background + kit::kBrightBit;
}

// The boxes of WarningBox and MessageBox: panel, title and centred text.
void OpenBox(std::string_view title, int background, int frameColour, int textColour,
             std::string_view text) {
  // Counted in characters, not bytes, since an umlaut takes two bytes in UTF-8 but one column. 27
  // characters give width 37, screen column 21 and text from column 6 of the box.
  const int length = static_cast<int>(platform::CountCodePoints(text));
  const int width = BoxWidth(length);
  ShadowPanel((80 - width) / 2, 9, width, 7, true, kDoubleFrame, true, background, frameColour);
  platform::ScreenModel& screen = platform::Screen();
  screen.MoveCursor((width - 20) / 2 + 1, 1);
  // The title's left end is black like the shaded side of the frame; its right end takes the lit
  // frame colour again.
  screen.SetForeground(kit::kBlack);
  kit::WriteGlyph(kTitleLeft);
  kit::Write(kit::InlineColour(kit::kWhite), title, kit::InlineColour(frameColour));
  kit::WriteGlyph(kTitleRight);
  kit::Write(kit::InlineAt((width - length) / 2 + 1, 4), kit::InlineColour(textColour), text);
}

// Positions count in the box, so its window must still be set. Other keys are read and discarded.
void AwaitEscape() {
  kit::Write(kit::InlineAt(5, 6), kit::InlineColour(kit::kLightRed), "[ESC] ...");
  while (!kit::ReadKeyPress().Is(kit::kEsc)) {
  }
}

}  // namespace

void DrawRun(int column, int row, int count, bool vertical, int colour, unsigned char character) {
  platform::Screen().SetForeground(colour);
  for (int i = 0; i < count; ++i) {
    if (vertical)
      PutAt(column, row + i, character);
    else
      PutAt(column + i, row, character);
  }
}

// The bottom corners come first because writing the window's last cell scrolls everything up a
// row. In a window 4 rows high they land on row 3, and the row inserted at the top pushes them
// back to 4. Drawn earlier, the top edge would be lost. Pass compensate only when the frame's
// bottom right corner is that last cell; otherwise the inserted row moves the corners down.
void DrawShadedFrame(int column, int row, int width, int height, bool compensate, int style,
                     int colourTopLeft, int colourBottomRight) {
  platform::ScreenModel& screen = platform::Screen();
  const Corners& corners = style == kSingleFrame ? kSingleCorners : kDoubleCorners;
  const int right = column + width - 1;
  const int bottom = row + height - 1;
  screen.SetForeground(colourTopLeft);
  PutAt(column, bottom, corners.bottomLeft);
  screen.SetForeground(colourBottomRight);
  PutAt(right, bottom, corners.bottomRight);
  if (compensate) {
    screen.MoveCursor(1, row);
    screen.InsertRow();
  }
  screen.SetForeground(colourTopLeft);
  PutAt(column, row, corners.topLeft);
  kit::HorizontalLine(column + 1, row, width - 2, style);
  kit::VerticalLine(column, row + 1, height - 2, style);
  screen.SetForeground(colourBottomRight);
  PutAt(right, row, corners.topRight);
  kit::HorizontalLine(column + 1, bottom, width - 2, style);
  kit::VerticalLine(right, row + 1, height - 2, style);
}

void ShadowWindow(int column, int row, int width, int height, bool shadow, int background) {
  platform::ScreenModel& screen = platform::Screen();
  // The shadow is cleared first, as the window then covers most of it; two columns on the right
  // and one row below remain visible.
  if (shadow) {
    screen.SetBackground(kit::kBlack);
    kit::ClearArea(column + 3, row + 1, width - 1, height);
  }
  kit::SetWindow(column, row, width, height);
  screen.SetBackground(background);
  screen.ClearWindow();
}

void ShadowPanel(int column, int row, int width, int height, bool shadow, int style, bool fullFrame,
                 int background, int frameColour) {
  ShadowWindow(column, row, width, height, shadow, background);
  // The second clear leaves background on background in the cells, 7 * 16 + 7 for light grey. The
  // inner frame ends a column before the window's last cell, so it needs no compensation.
  platform::Screen().SetAttribute(SolidAttr(background));
  platform::Screen().ClearWindow();
  if (fullFrame)
    DrawShadedFrame(1, 1, width, height, true, style, frameColour, kit::kBlack);
  else
    DrawShadedFrame(2, 1, width - 2, height, false, style, kit::kBlack, frameColour);
}

// The sides are drawn first, since the right one ends in the window's last cell and scrolls the
// panel. The top row and the bottom edge follow once the inserted row has put the sides back.
void BlockPanel(int column, int row, int width, int height, bool raised, int background) {
  const int bright = BrightOf(background);
  const int topLeft = raised ? bright : kit::kDarkGrey;
  const int bottomRight = raised ? kit::kDarkGrey : bright;
  ShadowWindow(column, row, width, height, false, background);
  DrawRun(1, 2, height - 1, true, topLeft, kFullBlock);
  DrawRun(width, 2, height - 1, true, bottomRight, kFullBlock);
  // Writing the window's last cell scrolled it up by a row.
  platform::Screen().MoveCursor(1, 1);
  platform::Screen().InsertRow();
  DrawRun(1, 1, 1, false, topLeft, kFullBlock);
  DrawRun(width, 1, 1, false, bottomRight, kFullBlock);
  DrawRun(2, height, width - 2, false, bottomRight, kLowerHalf);
  DrawRun(2, 1, width - 2, false, topLeft, kUpperHalf);
}

void TitledBox(int column, int row, int styleBits, int background, int frameColour, int textColour,
               std::string_view text) {
  constexpr size_t kMaxText = 80;
  // Cut in code page 437, where a character is one byte, so that no UTF-8 sequence is split.
  const std::string shown = platform::GlyphsToUtf8(platform::ToCp437(text).substr(0, kMaxText));
  const int length = static_cast<int>(platform::CountCodePoints(shown));
  ShadowPanel(column, row, length + 4, 3, false, styleBits / 2 + 1, styleBits % 2 == 1, background,
              frameColour);
  kit::Write(kit::InlineAt(3, 2), kit::InlineColour(textColour), shown);
  kit::FullScreenWindow();
}

void Button(int column, int row, bool raised, bool squareBrackets, int background, int foreground,
            std::string_view label) {
  platform::ScreenModel& screen = platform::Screen();
  screen.MoveCursor(column, row);
  // For backgrounds 0 to 7, background * 17 + 8 is the bright form on the background: cyan, 3,
  // gives 59 = 3 * 16 + 11. Pressed gives black on the background.
  screen.SetAttribute(
      static_cast<uint8_t>(raised ? background * 17 + kit::kBrightBit : background * 16));
  if (squareBrackets)
    kit::Write("[");
  else
    kit::WriteGlyph(kLeftHalf);
  kit::Write(kit::InlineColour(foreground), label,
             kit::InlineColour(raised ? kit::kBlack : background + kit::kBrightBit));
  if (squareBrackets)
    kit::Write("]");
  else
    kit::WriteGlyph(kRightHalf);
}

void KeyButton(int column, int background, std::string_view label, char key, int keyColumn) {
  Button(column, kStatusRow, kRaised, kBlocks, background, kit::kWhite, label);
  // Overwrites one cell of the label just drawn, so keyColumn is a column of the window, not an
  // offset into the label.
  kit::Write(kit::InlineAt(keyColumn, kStatusRow),
             kit::InlineAttr(kit::Attr(kit::kYellow, static_cast<kit::Colour>(background))), key);
}

void ClearStatusRow(int column, uint8_t attr) {
  // The status row counts in the current window, so the full screen must be set first.
  kit::FullScreenWindow();
  platform::Screen().SetAttribute(attr);
  platform::Screen().MoveCursor(column, kStatusRow);
  platform::Screen().ClearToEndOfRow();
}

// Length 19 gives 29 and so 33, while 20 gives 30 and so 31, a narrower box. An odd width centres
// the title, 21 cells with its ends, exactly.
int BoxWidth(int textLength) {
  int width = textLength + 10;
  if (width < 30) width = 33;
  if (width % 2 == 0) ++width;
  // The widest box that starts on the screen.
  return std::min(width, 77);
}

void WarningBox(std::string_view text) {
  OpenBox("   W a r n u n g   ", kit::kRed, kit::kLightRed, kit::kYellow, text);
  AwaitEscape();
}

void MessageBox(bool waitForEsc, int background, int textColour, std::string_view text) {
  OpenBox("   M e l d u n g   ", background, background + kit::kBrightBit, textColour, text);
  if (waitForEsc) AwaitEscape();
}

void WipeScreen(bool downwards) {
  platform::ScreenModel& screen = platform::Screen();
  kit::FullScreenWindow();
  // Blank rows take the current attribute, so the screen turns black. One row per step clears all
  // 25 in 1875 ms.
  screen.SetAttribute(0);
  for (int step = 0; step < kWipeSteps; ++step) {
    if (downwards) {
      screen.MoveCursor(1, 1);
      screen.InsertRow();
    } else {
      screen.ScrollWindowUp(1);
    }
    platform::Pause(kWipePauseMs);
  }
}

}  // namespace divisorclasses
