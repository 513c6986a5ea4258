/*
 * Feeds scripted keys to ChooseLevel on a test console and checks the result, the screen text and
 * the colours, first with the default prompt and then with a custom one.
 */
#include "kit/level_choice.h"

#include <gtest/gtest.h>

#include "kit/keys.h"
#include "kit/test_screen.h"
#include "platform/test_console.h"

namespace kit {
namespace {

using platform::keys::Extended;
using testing::Script;

TEST(ChooseLevel, DigitOneToThreeOrEsc) {
  const struct {
    std::vector<int> keys;
    int level;
    const char* shown;
  } cases[] = {{Script({"2"}), 2, "2"},
               {Script({kEsc}), 0, " "},
               {Script({"0", "4", "x", kEnter, Extended('1'), "3"}), 3, "3"},
               {Script({"1"}), 1, "1"}};
  for (const auto& c : cases) {
    platform::TestConsole console;
    console.Keys(c.keys);
    // Runs at every key read, so it also shows that rejected keys leave the cursor in place.
    console.OnKeyRead([](platform::TestConsole& t) {
      EXPECT_EQ(t.screen().CursorScreenColumn(), 31);
      EXPECT_EQ(t.screen().CursorScreenRow(), 4);
    });
    EXPECT_EQ(ChooseLevel(), c.level);
    EXPECT_EQ(console.KeysLeft(), 0u);
    // Two blanks, the 27-character label in columns 3 to 29 and one more blank put the digit in
    // column 31.
    EXPECT_EQ(console.Text(1, 4, 32),
              std::string("  Schwierigkeitsstufe (1..3): ") + c.shown + " ");
    EXPECT_EQ(console.Attr(3, 4), 15);
    EXPECT_EQ(console.Text(1, 25, 30), "B i t t e   w ä h l e n  . . .");
    EXPECT_EQ(console.Text(31, 25, 50), std::string(50, ' '));
    EXPECT_EQ(console.Attr(80, 25), 15);
    // Esc echoes nothing, so the digit's colour is checked only for a chosen level.
    if (c.level > 0) {
      EXPECT_EQ(console.Attr(31, 4), 11);
      EXPECT_EQ(console.screen().attribute(), 11);
    }
  }
}

TEST(ChooseLevel, TakesTheLabelKeyColumnAndStatusOfAPrompt) {
  platform::TestConsole console;
  console.Keys(Script({"4", "3"}));
  console.OnKeyRead([](platform::TestConsole& t) {
    EXPECT_EQ(t.screen().CursorScreenColumn(), 33);
    EXPECT_EQ(t.screen().CursorScreenRow(), 4);
  });
  EXPECT_EQ(ChooseLevel({"Schwierigkeitsstufe ( 1..3 ):", 33, "B i t t e   w ä h l e n  . . . "}),
            3);
  // This label is two characters longer and ends in column 31, so the digit goes to column 33.
  EXPECT_EQ(console.Text(3, 4, 31), "Schwierigkeitsstufe ( 1..3 ): 3");
  EXPECT_EQ(console.Attr(3, 4), 15);
  EXPECT_EQ(console.Attr(33, 4), 11);
  EXPECT_EQ(console.Text(1, 25, 32), "B i t t e   w ä h l e n  . . .  ");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

}  // namespace
}  // namespace kit
