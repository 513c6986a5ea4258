/*
 * Writes pieces through Write and reads cells and attributes back from a test console. The
 * parameterised cases start from a known attribute, apply one control and compare the attribute
 * byte; the plain tests mix texts, numbers and controls in one call. The console is made first in
 * each test, before anything touches the screen.
 */
#include "kit/write.h"

#include <gtest/gtest.h>

#include "kit/panels.h"
#include "platform/test_console.h"

namespace kit {
namespace {

// before and after are whole attribute bytes: blink in bit 7, background in bits 4 to 6,
// foreground in the low four.
struct AttributeCase {
  const char* name;
  int before;
  InlineControl control;
  int after;
};

class InlineAttributeTest : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(InlineAttributeTest, SetsTheAttributeAndWritesNothing) {
  platform::TestConsole console;
  platform::Screen().SetAttribute(static_cast<uint8_t>(GetParam().before));
  Write(InlineAt(5, 5), GetParam().control, "x");
  EXPECT_EQ(console.Attr(5, 5), GetParam().after);
  EXPECT_EQ(console.Text(5, 5, 2), "x ");
}

// 140 is 128 + 12, so 0x51 keeps background 5 and gets blink and foreground 12: 0xDC. Background
// 12 counts as 12 mod 8 = 4, giving 0xCE.
INSTANTIATE_TEST_SUITE_P(
    Controls, InlineAttributeTest,
    ::testing::Values(AttributeCase{"ColourKeepsBackgroundClearsBlink", 0xDE, InlineColour(11),
                                    0x5B},
                      AttributeCase{"ColourAbove15Blinks", 0x51, InlineColour(140), 0xDC},
                      AttributeCase{"BackgroundModEight", 0x9E, InlineBackground(12), 0xCE},
                      AttributeCase{"Attr", 0x07, InlineAttr(30), 30},
                      AttributeCase{"Normal", 0xDE, InlineNormal(), 0x07},
                      AttributeCase{"Reverse", 0x9E, InlineReverse(), 0x70},
                      AttributeCase{"BlinkWhiteOnBackground", 0x31, InlineBlink(), 0xBF},
                      AttributeCase{"BrightKeepsTheRest", 0x31, InlineBright(), 0x39}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Write, TextPiecesAndControlsInSequence) {
  platform::TestConsole console;
  platform::Screen().SetAttribute(15);
  Write(InlineAt(3, 4), "Schwierigkeitsstufe", InlineColour(11), "J");
  // The 19 letters fill columns 3 to 21, which puts the J at 22.
  EXPECT_EQ(console.Text(1, 4, 24), "  SchwierigkeitsstufeJ  ");
  EXPECT_EQ(console.Attr(21, 4), 15);
  EXPECT_EQ(console.Attr(22, 4), 11);
}

TEST(Write, NumbersCharactersAndUmlauts) {
  platform::TestConsole console;
  Write(InlineAt(1, 1), 42, '|', Num(-5, 4), '|', int16_t{7}, " Größen");
  EXPECT_EQ(console.Text(1, 1, 16), "42|  -5|7 Größen");
}

TEST(Write, CursorControlsReachTheWindowsLastColumnAndRow) {
  platform::TestConsole console;
  Write(InlineAt(80, 1), "A", InlineAt(1, 3), InlineColumn(80), "B", InlineAt(79, 2), InlineRow(25),
        "C");
  EXPECT_EQ(console.Text(80, 1, 1), "A");
  EXPECT_EQ(console.Text(80, 3, 1), "B");
  EXPECT_EQ(console.Text(79, 25, 1), "C");
  EXPECT_EQ(console.Text(79, 1, 1), " ");
  EXPECT_EQ(console.Text(1, 2, 1), " ");

  SetWindow(10, 5, 20, 3);  // screen columns 10..29, rows 5..7
  // Positions count from the window's corner: column 20 is screen column 10 + 20 - 1 = 29, row 2
  // is 5 + 2 - 1 = 6.
  Write(InlineAt(20, 2), "R", InlineAt(2, 1), InlineColumn(20), "S", InlineAt(5, 1), InlineRow(3),
        "T");
  EXPECT_EQ(console.Text(29, 6, 1), "R");
  EXPECT_EQ(console.Text(29, 5, 1), "S");
  EXPECT_EQ(console.Text(14, 7, 1), "T");
  EXPECT_EQ(console.Text(30, 5, 2), "  ");
}

}  // namespace
}  // namespace kit
