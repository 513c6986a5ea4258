/*
 * Checks windows, bars, panels and the title bar by reading characters and attributes back from a
 * test console. Blanks look the same whether drawn or not, so the tests either compare backgrounds
 * or fill the screen with a letter first. Several also check the attribute or window left behind,
 * because later drawing depends on it.
 */
#include "kit/panels.h"

#include <gtest/gtest.h>

#include <functional>

#include "kit/test_screen.h"
#include "kit/write.h"
#include "platform/cp437.h"
#include "platform/test_console.h"

namespace kit {
namespace {

using platform::Repeated;

// The background sits in bits 4 to 6 of the attribute: 0x5E gives 5. The mask drops bit 7.
int BackgroundAt(const platform::TestConsole& console, int column, int row) {
  return console.Attr(column, row) >> 4 & 7;
}

TEST(TitleBar, CentredLetterSpacedBar) {
  platform::TestConsole console;
  TitleBar(2, 2, 5, 14, " GRUNDRECHNEN ");
  // 42 columns from 19 to 60; the characters at 20, 23, ... 59.
  EXPECT_EQ(console.Row(2), std::string(18, ' ') + "    G  R  U  N  D  R  E  C  H  N  E  N    " +
                                std::string(20, ' '));
  for (int column = 19; column <= 60; ++column) EXPECT_EQ(BackgroundAt(console, column, 2), 5);
  // The cells next to the bar keep the attribute of an untouched screen, 7.
  EXPECT_EQ(console.Attr(18, 2), 7);
  EXPECT_EQ(console.Attr(61, 2), 7);
  // Background 5 and foreground 14 make 0x5E; spacing 2 puts a character in every third column.
  for (int column = 20; column <= 59; column += 3) EXPECT_EQ(console.Attr(column, 2), 0x5E);
  EXPECT_EQ(console.screen().attribute(), 0x5E);
}

// ABC needs 5 columns, and (80 - 5) / 2 rounds down to 37, so an odd remainder leaves the bar
// nearer the left side.
TEST(TitleBar, Geometry) {
  const struct {
    const char* name;
    int spacing;
    std::string text;
    int first, last;  // bar columns
    std::string shown;
  } cases[] = {
      {"UnspacedTwoWider", 0, "ABC", 37, 41, " ABC "},
      {"FullWidth", 0, std::string(78, 'x'), 1, 80, " " + std::string(78, 'x') + " "},
      {"CutTo78", 0, std::string(78, 'y') + "zz", 1, 80, " " + std::string(78, 'y') + " "},
      // 81 columns: starts at column 1 and is cut at the right edge, never wrapping.
      {"WiderThanScreen", 1, std::string(40, 'w'), 1, 80, Repeated(" w", 39) + "  "},
  };
  for (const auto& c : cases) {
    platform::TestConsole console;
    TitleBar(2, c.spacing, 1, 15, c.text);
    EXPECT_EQ(console.Text(c.first, 2, c.last - c.first + 1), c.shown) << c.name;
    // Every column is compared, so a bar one cell too long or too short fails even though its ends
    // are blank.
    for (int column = 1; column <= 80; ++column)
      EXPECT_EQ(BackgroundAt(console, column, 2), column >= c.first && column <= c.last ? 1 : 0)
          << c.name << " column " << column;
    // A bar running past column 80 would show up here.
    EXPECT_EQ(console.Row(3), std::string(80, ' ')) << c.name;
  }
}

TEST(TitleBar, EmptyTextDrawsNothing) {
  platform::TestConsole console;
  TitleBar(2, 2, 5, 14, "");
  EXPECT_EQ(console.Row(2), std::string(80, ' '));
  // A blank bar would not show in the text; only the attributes reveal it.
  for (int column = 1; column <= 80; ++column) EXPECT_EQ(console.Attr(column, 2), 7);
}

TEST(ClearArea, ClearsTheRectangleInTheCurrentBackground) {
  const struct {
    int column, row, width, height;
    int left, top, right, bottom;  // cleared cells; left > right for none
  } cases[] = {{2, 4, 78, 20, 2, 4, 79, 23},
               {70, 20, 20, 10, 70, 20, 80, 25},  // the part on the screen
               {2, 24, 77, 0, 1, 1, 0, 0},        // empty: nothing
               {5, 5, 0, 3, 1, 1, 0, 0}};
  for (const auto& c : cases) {
    platform::TestConsole console;
    testing::FillScreen(console.screen(), 'x');
    // A small window elsewhere is active beforehand. If an empty rectangle cleared the window in
    // force, the letters inside this one would vanish.
    SetWindow(30, 10, 10, 5);
    console.screen().SetAttribute(0x1E);
    ClearArea(c.column, c.row, c.width, c.height);
    for (int row = 1; row <= 25; ++row)
      for (int column = 1; column <= 80; ++column) {
        // For the empty rectangles left is 1 and right is 0, so no cell counts as cleared.
        bool cleared = column >= c.left && column <= c.right && row >= c.top && row <= c.bottom;
        ASSERT_EQ(console.Text(column, row, 1), cleared ? " " : "x") << column << "," << row;
        if (cleared) {
          ASSERT_EQ(console.Attr(column, row), 0x1E);
        }
      }
    const platform::Window& window = console.screen().window();
    // The corners of the full screen add up to 107.
    EXPECT_EQ(window.left + window.top + window.right + window.bottom, 1 + 1 + 80 + 25);
  }
}

// Only the background half changes: 0x0E becomes 0x6E, and the foreground 14 is kept.
TEST(FillBar, BackgroundStaysSet) {
  platform::TestConsole console;
  console.screen().SetAttribute(0x0E);
  FillBar(5, 3, 4, 6);
  EXPECT_EQ(console.Text(4, 3, 6), "      ");
  EXPECT_EQ(console.Attr(4, 3), 7);
  for (int column = 5; column <= 8; ++column) EXPECT_EQ(console.Attr(column, 3), 0x6E);
  EXPECT_EQ(console.Attr(9, 3), 7);
  EXPECT_EQ(console.screen().attribute(), 0x6E);
}

TEST(OpenPanel, FramedPanelAsWindow) {
  // The place and look as structs, and spelled out.
  const std::function<void()> forms[] = {
      [] {
        OpenPanel({25, 4, 55, 5}, {kDoubleLines, kMagenta, kYellow, kWhite});
      },
      [] { OpenPanel(25, 4, 55, 5, 2, 5, 14, 15); },
  };
  // Both forms must pass the same checks, each on a new console.
  for (const auto& open : forms) {
    platform::TestConsole console;
    testing::FillScreen(console.screen(), 'x');
    open();
    // Columns 24 to 80: filler, the panel's blank margin, the frame from 26 to 78, the other
    // margin, filler.
    EXPECT_EQ(console.Text(24, 4, 57), "x ╔" + Repeated("═", 51) + "╗ x");
    EXPECT_EQ(console.Text(24, 6, 57), "x ║" + std::string(51, ' ') + "║ x");
    EXPECT_EQ(console.Text(26, 8, 1), "╚");
    EXPECT_EQ(console.Text(78, 8, 3), "╝ x");
    EXPECT_EQ(console.Text(25, 9, 1), "x");
    // The margin was cleared before the frame colour was set, so it still has the foreground 7 of
    // the new console.
    EXPECT_EQ(console.Attr(25, 4), 0x57);
    EXPECT_EQ(console.Attr(26, 4), 0x5E);
    EXPECT_EQ(console.screen().attribute(), 0x5F);
    // Window column 4 and row 2 are screen column 25 + 4 - 1 = 28 and row 4 + 2 - 1 = 5.
    Write(InlineAt(4, 2), "T");  // panel-relative
    EXPECT_EQ(console.Text(28, 5, 1), "T");
    EXPECT_EQ(console.Attr(28, 5), 0x5F);
  }
}

}  // namespace
}  // namespace kit
