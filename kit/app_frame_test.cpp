/*
 * Draws the frame on a test console and compares whole rows, single attributes and the colour left
 * current. The second test soils the screen before clearing, so blanks in rows 4-23 can come only
 * from the drawing and clearing under test.
 */
#include "kit/app_frame.h"

#include <gtest/gtest.h>

#include "kit/test_screen.h"
#include "platform/cp437.h"
#include "platform/test_console.h"

namespace kit {
namespace {

using platform::Repeated;

TEST(AppFrame, FrameAndHeaderLine) {
  for (bool withEscHint : {false, true}) {
    platform::TestConsole console;
    AppFrame(3, withEscHint);
    std::string header = "║ Z O R B I X:" + std::string(50, ' ') +
                         (withEscHint ? "<ESC>= Zurück" : std::string(13, ' ')) + "  ║";
    EXPECT_EQ(console.Row(1), "╔" + Repeated("═", 78) + "╗");
    EXPECT_EQ(console.Row(2), header);
    EXPECT_EQ(console.Row(3), "╠" + Repeated("═", 78) + "╣");
    EXPECT_EQ(console.Row(24), "╚" + Repeated("═", 78) + "╝");
    EXPECT_EQ(console.Attr(1, 2), 3);
    EXPECT_EQ(console.Attr(80, 24), 3);
    EXPECT_EQ(console.Attr(3, 2), 14);
    EXPECT_EQ(console.Attr(14, 2), 14);
    EXPECT_EQ(console.Attr(65, 2), withEscHint ? 15 : 7);
    // Whatever is written last leaves its colour current: white from the hint, otherwise yellow
    // from the title.
    EXPECT_EQ(console.screen().attribute(), withEscHint ? 15 : 14);
  }
}

TEST(ClearWorkArea, ClearsInsideTheFrameBelowTheDivider) {
  platform::TestConsole console;
  AppFrame(3, true);
  testing::FillScreen(console.screen(), 'x', 3);
  AppFrame(3, true);
  console.screen().SetAttribute(0x10);
  ClearWorkArea();
  EXPECT_EQ(console.Row(3), "╠" + Repeated("═", 78) + "╣");
  for (int row = 4; row <= 23; ++row) EXPECT_EQ(console.Row(row), "║" + std::string(78, ' ') + "║");
  EXPECT_EQ(console.Attr(2, 4), 0x10);
  EXPECT_EQ(console.Attr(79, 23), 0x10);
  EXPECT_EQ(console.Text(3, 2, 3), "Z O");
  // Row 25 lies below the frame, so its "x" from the fill must survive both the redraw and the
  // clearing.
  EXPECT_EQ(console.Text(1, 25, 1), "x");
}

}  // namespace
}  // namespace kit
