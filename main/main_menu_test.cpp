#include "main/main_menu.h"

#include <gtest/gtest.h>

#include "kit/keys.h"
#include "kit/menus.h"
#include "platform/cp437.h"
#include "platform/test_console.h"

namespace zorbix {
namespace {

using platform::TestConsole;
namespace keys = platform::keys;

TEST(MainMenu, DrawsNineItemsInThePanel) {
  TestConsole console;
  console.Type("1");
  EXPECT_EQ(MainMenu(1), 1);

  EXPECT_EQ(console.Text(3, 2, 12), "Z O R B I X:");
  EXPECT_EQ(console.Text(65, 2, 13), "<ESC>= Zurück");
  EXPECT_EQ(console.Attr(65, 2), 15);
  // The magenta title bar " HAUPTMENUE " spaced by two.
  EXPECT_EQ(console.Attr(40, 2) >> 4, 5);
  EXPECT_NE(console.Row(2).find("H  A  U  P  T  M  E  N  U  E"), std::string::npos);

  const char* items[] = {"G R U N D R E C H N E N",
                         "S C H R I F T L.  R E C H N E N",
                         "Z A H L E N S Y S T E M E",
                         "P O T E N Z E N / P R I M Z A H L E N",
                         "T E I L E R",
                         "V I E L F A C H E",
                         "G R Ö S S E N",
                         "B R U C H R E C H N E N",
                         "W A H R S C H E I N L I C H K E I T"};
  for (int i = 1; i <= 9; ++i) {
    const int row = 3 + 2 * i;
    SCOPED_TRACE(row);
    EXPECT_EQ(console.Text(13, row, 3), "[" + std::to_string(i) + "]");
    EXPECT_EQ(console.Attr(13, row), 30);
    EXPECT_EQ(console.Text(32, row, platform::CountCodePoints(items[i - 1])), items[i - 1]);
    EXPECT_EQ(console.Attr(32, row), 63);
  }
  // Item 1 carries the marker, the others their arrows.
  EXPECT_EQ(console.Text(22, 5, 6), "═════►");
  EXPECT_EQ(console.Attr(22, 5), 0x3C);
  EXPECT_EQ(console.Text(22, 7, 4), "───>");
  EXPECT_EQ(console.Attr(22, 7), 62);
  // Cyan panel with a white double frame; the status line asks for a choice.
  EXPECT_EQ(console.Text(6, 4, 1), "╔");
  EXPECT_EQ(console.Attr(6, 4), 0x3F);
  EXPECT_EQ(console.Row(25).substr(0, 21), " B i t t e   w ä h l");
}

TEST(MainMenu, ArrowsWrapAndEnterTakesTheMarkedItem) {
  const struct {
    std::vector<int> keys;
    int start;
    int chosen;
  } cases[] = {
      {{0, 72, kit::kEnter}, 1, 9},         // Up from item 1 wraps to item 9
      {{0, 80, kit::kEnter}, 9, 1},         // Down from item 9 wraps to item 1
      {{0, 80, 0, 80, kit::kEnter}, 3, 5},  // a digit is taken at once
      {{'7'}, 1, 7},
      {{'0', 'x', kit::kEsc}, 4, kit::kMenuEscaped},  // other keys are ignored; Esc leaves
  };
  for (const auto& c : cases) {
    TestConsole console;
    console.Keys(c.keys);
    EXPECT_EQ(MainMenu(c.start), c.chosen);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST(MainMenu, ReopensWithTheMarkerOnTheLastItem) {
  TestConsole console;
  console.Type("8");
  const int choice = MainMenu(1);
  ASSERT_EQ(choice, 8);
  console.Key(kit::kEsc);
  MainMenu(choice);
  EXPECT_EQ(console.Text(22, 19, 6), "═════►");
  EXPECT_EQ(console.Text(22, 5, 4), "───>");
}

}  // namespace
}  // namespace zorbix
