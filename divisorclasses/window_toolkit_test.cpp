/*
 * Draws each element of the toolkit on a test console and compares the glyphs and attributes,
 * written as background * 16 + foreground. Where the screen is first filled with dots, dots left
 * around the element show that its scrolling stayed inside the window. Box tests also check which
 * keys were read and which window is left set.
 */
#include "divisorclasses/window_toolkit.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/keys.h"
#include "kit/panels.h"
#include "kit/test_screen.h"
#include "platform/test_console.h"

namespace divisorclasses {
namespace {

using kit::testing::ExpectCells;
using kit::testing::FillScreen;
using platform::TestConsole;

// 19 + 10 = 29 is below 30 and becomes 33; 20 + 10 = 30 is not, and is made odd, 31. 25 gives 35
// and stays as it is.
TEST(BoxWidth, TenAtLeastThirtyThreeAndOdd) {
  const struct {
    int length, width;
  } cases[] = {{10, 33}, {19, 33}, {20, 31}, {22, 33}, {24, 35}, {25, 35}, {63, 73}};
  for (const auto& c : cases) EXPECT_EQ(BoxWidth(c.length), c.width) << c.length;
}

// The letter, Enter and the extended Down key must be swallowed without closing the box; the Esc
// at the end lets the call return.
TEST(WarningBox, RedBoxWithTitleAndTextWaitsForEscOnly) {
  TestConsole console;
  console.Type("x").Key(kit::kEnter).Keys(platform::keys::Down()).Key(kit::kEsc);
  WarningBox(" Klasse existiert nicht !! ");
  EXPECT_EQ(console.KeysLeft(), 0u);
  // 27 characters: 37 columns wide, from column 21, rows 9..15.
  ExpectCells(console, {
                           {21, 9, "╔", 4 * 16 + 12},
                           {22, 9, "═══════╕", 4 * 16 + 12},
                           {29, 9, "╕", 4 * 16 + 0},
                           {30, 9, "   W a r n u n g   ", 4 * 16 + 15},
                           {49, 9, "╒", 4 * 16 + 12},
                           {57, 9, "╗", 4 * 16 + 0},
                           {26, 12, " Klasse existiert nicht !! ", 4 * 16 + 14},
                           {25, 14, "[ESC] ...", 4 * 16 + 12},
                           {21, 15, "╚", 4 * 16 + 12},
                           {57, 15, "╝", 4 * 16 + 0},
                       });
  // The shadow: 3 columns right, a row down, black.
  EXPECT_EQ(console.Attr(58, 16) & 0x70, 0);
  // The box ends at column 57 and its shadow runs from column 24 to 59 on row 16, so column 23
  // keeps the plain attribute 7.
  EXPECT_EQ(console.Attr(57, 16) & 0x70, 0);
  EXPECT_EQ(console.Attr(23, 16), 7);
  // The window stays on the box.
  EXPECT_EQ(console.screen().window().left, 21);
  EXPECT_EQ(console.screen().window().right, 57);
}

// No key is queued, as the call must return at once. The blanks at column 19, row 14 are where the
// Esc prompt would stand: column 5 of a box that starts at 15.
TEST(MessageBox, WithoutWaitingNothingIsRead) {
  TestConsole console;
  MessageBox(false, kit::kLightGrey, kit::kBlue, " Ich bestimme alle Teiler-Klassen . . .");
  EXPECT_EQ(console.KeysRead(), 0);
  // 39 characters: 49 columns, from column 15.
  ExpectCells(console, {{15, 9, "╔", 7 * 16 + 15},
                        {30, 9, "   M e l d u n g   ", 7 * 16 + 15},
                        {49, 9, "╒", 7 * 16 + 15},
                        {20, 12, " Ich bestimme alle Teiler-Klassen . . .", 7 * 16 + 1},
                        {19, 14, "     "}});
}

// The frame fills the window, columns 10 to 17 and rows 5 to 8, so its last corner scrolls the
// window. The top edge on row 5 and the dots on rows 4 and 9 show that the scroll was undone
// within the window.
TEST(DrawShadedFrame, AFullWindowFrameKeepsItsTopRow) {
  TestConsole console;
  FillScreen(console.screen(), '.');
  kit::SetWindow(10, 5, 8, 4);
  console.screen().SetAttribute(7 * 16);
  console.screen().ClearWindow();
  DrawShadedFrame(1, 1, 8, 4, true, kSingleFrame, kit::kWhite, kit::kBlack);
  ExpectCells(console, {{10, 4, "........"},
                        {10, 5, "┌──────┐"},
                        {10, 6, "│      │"},
                        {10, 8, "└──────┘"},
                        {10, 9, "........"}});
  EXPECT_EQ(console.Attr(10, 5), 7 * 16 + 15);  // top-left lit
  EXPECT_EQ(console.Attr(11, 8), 7 * 16 + 0);   // bottom edge dark
  EXPECT_EQ(console.Attr(17, 5), 7 * 16 + 0);   // top-right corner dark
  EXPECT_EQ(console.Attr(10, 8), 7 * 16 + 15);  // bottom-left corner lit
}

// Here too the right side reaches the window's last cell; full sides down to row 8 and dots on
// rows 3 and 9 show the rows back in place.
TEST(BlockPanel, RaisedEdgesLitTopLeft) {
  TestConsole console;
  FillScreen(console.screen(), '.');
  BlockPanel(2, 4, 10, 5, kRaised, kit::kBlue);
  ExpectCells(console, {{2, 3, ".........."},
                        {2, 4, "█▀▀▀▀▀▀▀▀█"},
                        {2, 5, "█        █"},
                        {2, 8, "█▄▄▄▄▄▄▄▄█"},
                        {2, 9, ".........."}});
  EXPECT_EQ(console.Attr(2, 5), 16 + 9);  // light blue on blue
  EXPECT_EQ(console.Attr(3, 4), 16 + 9);
  EXPECT_EQ(console.Attr(11, 5), 16 + 8);  // dark grey
  EXPECT_EQ(console.Attr(3, 8), 16 + 8);
  // Brown's bright form is light red; sunken swaps the colours.
  BlockPanel(2, 4, 10, 5, false, kit::kBrown);
  EXPECT_EQ(console.Attr(2, 5), 6 * 16 + 8);
  EXPECT_EQ(console.Attr(11, 5), 6 * 16 + 12);
}

// The label's five cells and two edges take columns 40 to 46. Pressing swaps the edge colours, 11
// and 0 on cyan, and leaves the glyphs alone.
TEST(Button, RaisedLitLeftPressedLitRight) {
  TestConsole console;
  Button(40, 25, kRaised, kBlocks, kit::kCyan, kit::kWhite, " ESC ");
  ExpectCells(console,
              {{40, 25, "▌", 3 * 16 + 11}, {41, 25, " ESC ", 3 * 16 + 15}, {46, 25, "▐", 3 * 16}});
  Button(40, 25, kPressed, kBlocks, kit::kCyan, kit::kWhite, " ESC ");
  ExpectCells(console, {{40, 25, "▌", 3 * 16}, {46, 25, "▐", 3 * 16 + 11}});
  Button(40, 25, kRaised, true, kit::kCyan, kit::kWhite, " ESC ");
  ExpectCells(console, {{40, 25, "[ ESC ]"}});
}

// Style bits 0 mean single lines and the inner frame. Three characters make the box 7 wide,
// columns 3 to 9, with the frame on 4 and 8 and a blank column on each side.
TEST(TitledBox, TextInsideASunkenFrame) {
  TestConsole console;
  TitledBox(3, 1, 0, kit::kLightGrey, kit::kWhite, kit::kBlack, "abc");
  ExpectCells(console, {{3, 1, " ┌───┐ "}, {3, 2, " │abc│ "}, {3, 3, " └───┘ "}});
  EXPECT_EQ(console.Attr(4, 1), 7 * 16);       // top-left dark
  EXPECT_EQ(console.Attr(8, 3), 7 * 16 + 15);  // bottom-right lit
  EXPECT_EQ(console.Attr(9, 2), 7 * 16 + 7);   // cleared background on background
  EXPECT_EQ(console.screen().window().right, 80);
}

TEST(WipeScreen, InsertsOrScrollsTwentyFiveRows) {
  for (bool downwards : {true, false}) {
    SCOPED_TRACE(downwards);
    TestConsole console;
    FillScreen(console.screen(), 'x', 30);
    console.screen().At(1, 1).code = 'A';
    // A small window is set beforehand: the wipe has to switch to the full screen itself, or the
    // cells outside columns 5 to 14 would keep their x.
    kit::SetWindow(5, 5, 10, 10);
    int firstCode = 0;
    WipeScreen(downwards);
    firstCode = console.screen().At(1, 1).code;
    EXPECT_EQ(firstCode, ' ');
    EXPECT_EQ(console.PausedMilliseconds(), 25 * 75);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(console.Row(row), std::string(80, ' '));
    EXPECT_EQ(console.Attr(80, 25), 0);
  }
}

}  // namespace
}  // namespace divisorclasses
