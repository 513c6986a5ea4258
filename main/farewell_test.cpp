#include "main/farewell.h"

#include <gtest/gtest.h>

#include "kit/keys.h"
#include "platform/test_console.h"

namespace zorbix {
namespace {

using platform::TestConsole;

TEST(Farewell, AsksInARedPanel) {
  TestConsole console;
  console.Type("j");
  EXPECT_EQ(Farewell(), 'J');
  EXPECT_EQ(console.Text(23, 11, 39), "M Ö C H T E S T   D U   W I R K L I C H");
  EXPECT_EQ(console.Text(23, 13, 39), "Z  O  R  B  I  X    V E R L A S S E N ?");
  EXPECT_EQ(console.Attr(23, 11), 0x4E);
  EXPECT_EQ(console.Text(1, 25, 59), "[J]  =  V e r l a s s e n       [N]  =  F o r t s e t z e n");
  EXPECT_EQ(console.Attr(1, 25), 15);
  // No Esc hint; the red title bar.
  EXPECT_EQ(console.Text(65, 2, 13), std::string(13, ' '));
  EXPECT_EQ(console.Attr(40, 2) >> 4, 4);
}

TEST(Farewell, OnlyJOrNAnswer) {
  const struct {
    std::vector<int> keys;
    char answer;
  } cases[] = {
      {{'n'}, 'N'},
      {{'J'}, 'J'},
      {{kit::kEsc, kit::kEnter, ' ', 'x', 'N'}, 'N'},
      // The scan code of an extended key is no letter: 0 + 49 is not "1", 0 + 74 not "J".
      {{0, 74, 0, 49, 'j'}, 'J'},
  };
  for (const auto& c : cases) {
    TestConsole console;
    console.Keys(c.keys);
    EXPECT_EQ(Farewell(), c.answer);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST(Farewell, FinalScreenLeavesTwoLines) {
  TestConsole console;
  platform::Screen().Write("old text");
  FinalScreen();
  EXPECT_EQ(console.Row(1).substr(0, 27), "B i s   d e m n ä c h s t ");
  EXPECT_EQ(console.Row(2), std::string(80, ' '));
  EXPECT_EQ(console.Row(3).substr(0, 45), "        m i t    Z  O  R  B  I  X   .  .  .  ");
  EXPECT_EQ(console.Attr(1, 1), 7);
  // The cursor stands below the text, at the start of a row.
  EXPECT_EQ(platform::Screen().CursorColumn(), 1);
  EXPECT_EQ(platform::Screen().CursorRow(), 6);
}

}  // namespace
}  // namespace zorbix
