/*
 * Checks how attribute bytes are put together and that the two scope guards restore what they
 * saved. Each guard is tried twice: once when its block ends normally and once when an exception
 * leaves it, since the destructor runs in both cases. The state set before the block differs from
 * the one set inside it, so a guard that did nothing would fail.
 */
#include "kit/screen_state.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "kit/colours.h"
#include "kit/panels.h"
#include "platform/test_console.h"

namespace kit {
namespace {

TEST(Colours, AttributesFromForegroundBackgroundAndBlink) {
  // Foreground plus 16 times background, plus 128 for blinking: yellow on blue is 14 + 16 = 30,
  // blinking light red on black 12 + 128 = 140.
  static_assert(Attr(kYellow, kBlue) == 30);
  static_assert(Attr(kRed, kLightGrey) == 116);
  static_assert(Attr(kLightRed, kBlack, true) == 140);
  static_assert(Attr(kWhite, kCyan) == 63);
  static_assert(Attr(kBlack, kLightGrey) == 112);
  static_assert(Attr(kWhite, kLightBlue) == Attr(kWhite, kBlue));  // a background takes 0..7
  static_assert((kBlue | kBrightBit) == kLightBlue);
  EXPECT_EQ(kNormalAttr, 7);
  EXPECT_EQ(kFrameAttr, 3);
  EXPECT_EQ(kReverseAttr, 112);
  EXPECT_EQ(kWhiteAttr, 15);
}

TEST(WindowScope, GivesTheWindowBackOnEveryWayOut) {
  platform::TestConsole console;
  SetWindow(10, 5, 30, 8);
  {
    const WindowScope scope;
    OpenPanel({20, 10, 40, 6}, kErrorPanelLook);
    // Shows that the panel really moved the window; otherwise the checks after the block would
    // prove nothing.
    EXPECT_EQ(console.screen().window().left, 20);
  }
  EXPECT_EQ(console.screen().window().left, 10);
  EXPECT_EQ(console.screen().window().top, 5);
  EXPECT_EQ(console.screen().window().width(), 30);
  EXPECT_EQ(console.screen().window().height(), 8);

  FullScreenWindow();
  try {
    const WindowScope scope;
    SetWindow(3, 3, 5, 5);
    throw std::runtime_error("left early");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(console.screen().window().width(), 80);
  EXPECT_EQ(console.screen().window().height(), 25);
}

TEST(AttributeScope, GivesTheAttributeBackOnEveryWayOut) {
  platform::TestConsole console;
  console.screen().SetAttribute(kTaskBarAttr);
  {
    const AttributeScope scope;
    console.screen().SetAttribute(kRefusalAttr);
  }
  EXPECT_EQ(console.screen().attribute(), kTaskBarAttr);
  try {
    const AttributeScope scope;
    // Changes only part of the attribute, while the guard puts back the whole byte.
    console.screen().SetForeground(kRed);
    throw std::runtime_error("left early");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(console.screen().attribute(), kTaskBarAttr);
}

}  // namespace
}  // namespace kit
