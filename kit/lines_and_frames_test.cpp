/*
 * Draws lines, frames and a T on a test console and compares the screen cells, read back as text
 * and attributes, with the box characters expected there. The drawing calls take no console
 * argument, so each test creates its console first and then looks at what appeared on it. Cells
 * just outside a shape are checked too. Where blanks alone would prove nothing, the screen is
 * filled with a visible character beforehand.
 */
#include "kit/lines_and_frames.h"

#include <gtest/gtest.h>

#include "kit/panels.h"
#include "kit/test_screen.h"
#include "platform/cp437.h"
#include "platform/test_console.h"

namespace kit {
namespace {

using platform::Repeated;

// Row 1 and offset 1 put the divider on row 1 + 1 + 1 = 3, and height 24 puts the bottom edge on
// row 24.
TEST(DrawDividedFrame, ApplicationFrameWithDividerOnRowThree) {
  platform::TestConsole console;
  testing::FillScreen(console.screen(), ' ');
  console.screen().SetAttribute(3);
  DrawDividedFrame(1, 1, 80, 24, 1, 2);
  const std::string inside = "║" + std::string(78, ' ') + "║";
  EXPECT_EQ(console.Row(1), "╔" + Repeated("═", 78) + "╗");
  EXPECT_EQ(console.Row(2), inside);
  EXPECT_EQ(console.Row(3), "╠" + Repeated("═", 78) + "╣");
  for (int row = 4; row <= 23; ++row) EXPECT_EQ(console.Row(row), inside) << row;
  EXPECT_EQ(console.Row(24), "╚" + Repeated("═", 78) + "╝");
  EXPECT_EQ(console.Row(25), std::string(80, ' '));
  // Both joints and the middle of the divider keep the attribute set before the call.
  for (int column : {1, 40, 80}) EXPECT_EQ(console.Attr(column, 3), 3);
}

TEST(DrawFrame, SingleLinesForStyleOneDoubleForAnyOther) {
  const struct {
    int style;
    const char* top;
    const char* middle;
    const char* bottom;
  } cases[] = {{1, "┌───┐", "│   │", "└───┘"},
               {2, "╔═══╗", "║   ║", "╚═══╝"},
               {0, "╔═══╗", "║   ║", "╚═══╝"},
               {3, "╔═══╗", "║   ║", "╚═══╝"},
               {-1, "╔═══╗", "║   ║", "╚═══╝"}};
  for (const auto& c : cases) {
    platform::TestConsole console;
    DrawFrame(3, 2, 5, 4, c.style);
    EXPECT_EQ(console.Text(3, 2, 5), c.top) << c.style;
    EXPECT_EQ(console.Text(3, 3, 5), c.middle) << c.style;
    EXPECT_EQ(console.Text(3, 4, 5), c.middle) << c.style;
    EXPECT_EQ(console.Text(3, 5, 5), c.bottom) << c.style;
    // The frame covers columns 3 to 7 and rows 2 to 5, so its neighbours at columns 2 and 8 and on
    // row 6 must stay blank.
    EXPECT_EQ(console.Text(2, 2, 1) + console.Text(8, 5, 1) + console.Text(3, 6, 1), "   ");
  }
}

// A console that advances its cursor past the last cell of a window scrolls the window up, which
// would lose the top edge just drawn. Both a full-screen and a smaller window are tried.
TEST(DrawFrame, CornerInTheWindowsLastCellScrollsNothing) {
  const struct { int left, top, width, height; } windows[] = {{1, 1, 80, 25}, {10, 5, 12, 6}};
  for (const auto& w : windows) {
    platform::TestConsole console;
    testing::FillScreen(console.screen(), '+');
    SetWindow(w.left, w.top, w.width, w.height);
    DrawFrame(1, 1, w.width, w.height, 2);
    int right = w.left + w.width - 1, bottom = w.top + w.height - 1;
    EXPECT_EQ(console.Text(w.left, w.top, w.width), "╔" + Repeated("═", w.width - 2) + "╗");
    EXPECT_EQ(console.Text(w.left, w.top + 1, 1), "║");
    // The filler survives inside the frame: only the edges are written.
    EXPECT_EQ(console.Text(w.left + 1, w.top + 1, 1), "+");
    EXPECT_EQ(console.Text(w.left, bottom, w.width), "╚" + Repeated("═", w.width - 2) + "╝");
    EXPECT_EQ(console.Text(right, bottom - 1, 1), "║");
    // The full-screen window has no row above it to compare.
    if (w.top > 1) {
      EXPECT_EQ(console.Text(w.left, w.top - 1, w.width), std::string(w.width, '+'));
    }
  }
}

// Width 7 centred on column 10 covers columns 7 to 13. Height 3 counts the rule's own row, so the
// stem fills rows 4 and 5 only.
TEST(DrawTee, SingleRuleWithStemBelowItsMiddle) {
  platform::TestConsole console;
  DrawTee(10, 3, 7, 3);
  EXPECT_EQ(console.Text(6, 3, 9), " ───┬─── ");
  EXPECT_EQ(console.Text(9, 4, 3), " │ ");
  EXPECT_EQ(console.Text(9, 5, 3), " │ ");
  EXPECT_EQ(console.Text(10, 6, 1), " ");
}

TEST(Lines, CountZeroDrawsNothing) {
  platform::TestConsole console;
  HorizontalLine(5, 5, 0, 1);
  VerticalLine(5, 5, 0, 1);
  EXPECT_EQ(console.Row(5), std::string(80, ' '));
  // Nonzero counts at the same place do draw, so the blank row above is due to the count.
  HorizontalLine(5, 5, 3, 2);
  VerticalLine(9, 5, 2, 1);
  EXPECT_EQ(console.Text(4, 5, 7), " ═══ │ ");
  EXPECT_EQ(console.Text(9, 6, 1), "│");
}

}  // namespace
}  // namespace kit
