#include "kit/menus.h"

#include <gtest/gtest.h>

#include "kit/keys.h"
#include "kit/panels.h"
#include "kit/test_screen.h"
#include "platform/test_console.h"

namespace kit {
namespace {

using platform::keys::Down;
using platform::keys::Extended;
using platform::keys::Up;
using testing::Script;

TEST(MenuNumbers, NumbersAndArrowsEveryOtherPanelRow) {
  platform::TestConsole console;
  OpenPanel(20, 5, 40, 14, 2, 7, 1, 1);
  MenuNumbers(3, 1, 0x71, 0x74);
  for (int item = 1; item <= 3; ++item) {
    int row = 5 + 2 * item;  // panel row 1 + 2i
    EXPECT_EQ(console.Text(27, row, 11), "[" + std::to_string(item) + "]   ───> ") << item;
    EXPECT_EQ(console.Attr(27, row), 0x71);
    EXPECT_EQ(console.Attr(29, row), 0x71);
    EXPECT_EQ(console.Attr(33, row), 0x74);
  }
  EXPECT_EQ(console.Text(27, 6, 11), std::string(11, ' '));
  EXPECT_EQ(console.Text(27, 13, 11), std::string(11, ' '));
  EXPECT_EQ(console.screen().attribute(), 0x71);  // the panel's text colour, kept
}

// A menu of four items whose arrows stand at column 30 of rows 6, 8, 10 and 12.
constexpr int kColumn = 30, kFirstRow = 6, kCount = 4;

// The item whose row shows the marker, 0 for none.
int MarkedItem(const platform::TestConsole& console) {
  int marked = 0;
  for (int item = 1; item <= kCount; ++item)
    if (console.Text(kColumn, kFirstRow + 2 * (item - 1), 6) == "═════►") {
      EXPECT_EQ(marked, 0) << "two markers";
      marked = item;
    }
  return marked;
}

// Runs MenuChoice over the script; notes the marked item before every key press (the
// scan code of an extended key is part of its press) and checks where the cursor waits.
int ChooseRecording(platform::TestConsole& console, int marked, const std::vector<int>& script,
                    std::vector<int>& markedBeforePress) {
  console.Keys(script);
  console.OnKeyRead([&](platform::TestConsole& c) {
    int index = c.KeysRead();
    if (index > 0 && script[index - 1] == 0) return;
    markedBeforePress.push_back(MarkedItem(c));
    EXPECT_EQ(c.screen().CursorScreenColumn(), 2);
    EXPECT_EQ(c.screen().CursorScreenRow(), 25);
  });
  return MenuChoice(kColumn, kFirstRow, kCount, 7, 4, marked);
}

TEST(MenuChoice, KeysAndMarkerMoves) {
  const struct {
    const char* name;
    int start;
    std::vector<int> keys;
    std::vector<int> marked;  // before each key press
    int chosen;
  } cases[] = {
      {"UpWrapsDownWrapsEnterTakesMarked", 1, Script({Up(), Down(), kEnter}), {1, 4, 1}, 1},
      {"DownDownEnter", 1, Script({Down(), Down(), kEnter}), {1, 2, 3}, 3},
      {"StartsOnTheRememberedItem", 3, Script({Down(), Down(), kEnter}), {3, 4, 1}, 1},
      {"DigitsBeyondCountIgnoredDigitTakenAtOnce",
       1,
       Script({"5", "0", "9", "3"}),
       {1, 1, 1, 1},
       3},
      {"Esc", 2, Script({Down(), kEsc}), {2, 3}, kMenuEscaped},
      {"OutOfRangeStartMarksItemOne", 7, Script({kEnter}), {1}, 1},
      {"NoStartMarksItemOne", kMenuEscaped, Script({kEnter}), {1}, 1},
      {"OtherKeysIgnored", 2, Script({"a", kSpace, kBackspace, kEnter}), {2, 2, 2, 2}, 2},
      {"ExtendedKeyIsNoDigitAndKeepsTheMarker",
       2,
       Script({Extended('3'), Extended(59), kEnter}),
       {2, 2, 2},
       2},
  };
  for (const auto& c : cases) {
    platform::TestConsole console;
    std::vector<int> marked;
    EXPECT_EQ(ChooseRecording(console, c.start, c.keys, marked), c.chosen) << c.name;
    EXPECT_EQ(marked, c.marked) << c.name;
    EXPECT_EQ(console.KeysLeft(), 0u) << c.name;
  }
}

// Twelve items on rows 2, 4, ... 24: the digits choose items 1..9 only, the arrows reach all.
TEST(MenuChoice, MoreThanNineItems) {
  const struct {
    const char* name;
    int start;
    std::vector<int> keys;
    int chosen;
  } cases[] = {
      {"UpFromItemOneWrapsToTwelve", 1, Script({Up(), kEnter}), 12},
      {"StartsOnItemEleven", 11, Script({Down(), kEnter}), 12},
      {"DownFromTwelveWrapsToOne", 12, Script({Down(), kEnter}), 1},
      {"DigitOneIsItemOne", 10, Script({"1"}), 1},
      {"NoKeyForItemTen", 1, Script({":", "0", "9"}), 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::TestConsole console;
    console.Keys(c.keys);
    EXPECT_EQ(MenuChoice(10, 2, 12, 7, 0, c.start), c.chosen);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST(MenuChoice, StatusLineMarkerAndArrowAttributes) {
  platform::TestConsole console;
  SetWindow(20, 5, 40, 14);
  std::vector<int> marked;
  ChooseRecording(console, 1, Script({Down(), kEnter}), marked);
  EXPECT_EQ(console.Row(25),
            " B i t t e   w ä h l e n  .  .  .  [Nr]   oder  ↓ ↑  [<┘]" + std::string(23, ' '));
  EXPECT_EQ(console.Attr(1, 25), 15);
  EXPECT_EQ(console.Attr(57, 25), 15);
  // Item 1 shows the plain arrow again, its marker tail blanked, in the arrow colour.
  EXPECT_EQ(console.Text(kColumn, kFirstRow, 6), "───>  ");
  for (int column = kColumn; column < kColumn + 6; ++column)
    EXPECT_EQ(console.Attr(column, kFirstRow), 0x74);
  EXPECT_EQ(console.Text(kColumn, kFirstRow + 2, 6), "═════►");
  for (int column = kColumn; column < kColumn + 6; ++column)
    EXPECT_EQ(console.Attr(column, kFirstRow + 2), 0x7C);
  EXPECT_EQ(console.screen().attribute(), 7);
  EXPECT_EQ(console.screen().window().width(), 80);
  EXPECT_EQ(console.screen().window().height(), 25);
}

}  // namespace
}  // namespace kit
