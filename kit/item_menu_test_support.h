// For the screen tests of the item menus: the expected look of a menu checked against the
// console, and lesson files whose topics say their number.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "kit/keys.h"
#include "kit/lesson_file.h"
#include "kit/lesson_viewer.h"
#include "platform/cp437.h"
#include "platform/heap_budget.h"
#include "platform/test_console.h"

namespace kit::testing {

struct MenuItemCase {
  const char* text;
  int colour;
};

struct MenuCase {
  const char* name;
  void (*open)();
  const char* title;  // as the bar shows it, letter-spaced; "" when the caller's stays
  int panelColumn, panelRow, panelWidth, panelHeight;
  int firstRowOffset;
  int choiceColumn, choiceRow;  // where the marker of item 1 stands
  int background, frameColour, numberAttr, arrowAttr;
  std::vector<MenuItemCase> items;
};

// The items of the choice of a teacher's modes.
inline const std::vector<MenuItemCase> kModeMenuItems = {
    {"B E I S P I E L - A U F G A B E N", 14},
    {"A U F G A B E N - E I N G A B E", 14},
    {"Ü B U N G   I   ( mit  Hilfen )", 14},
    {"Ü B U N G   II  ( ohne Hilfen )", 14},
};

// Columns 1 .. width of a panel row: the side frames, number, arrow (the marker on item
// 1) and item text.
inline std::string ExpectedItemRow(int width, int item, const std::string& text) {
  std::vector<std::string> cells(width, " ");
  auto put = [&cells](int column, const std::string& utf8) {
    for (size_t k = 0; k < utf8.size(); ++column) {
      const size_t start = k;
      platform::NextCodePoint(utf8, k);
      cells.at(column - 1) = utf8.substr(start, k - start);
    }
  };
  put(2, "║");
  put(width - 1, "║");
  put(8, "[" + std::to_string(item) + "]");
  put(14, item == 1 ? "═════►" : "───>");
  put(22, text);
  std::string row;
  for (const std::string& cell : cells) row += cell;
  return row;
}

// The menu as it waits for the first choice: header line and title (unless it has none),
// panel frame, every item's row and colours, the marker and the status line.
inline void ExpectMenuDrawn(const platform::TestConsole& console, const MenuCase& menu) {
  if (*menu.title) {
    EXPECT_EQ(console.Text(1, 1, 1), "╔");
    EXPECT_EQ(console.Attr(1, 1), 3);
    EXPECT_EQ(console.Text(3, 2, 12), "Z O R B I X:");
    EXPECT_EQ(console.Text(65, 2, 13), "<ESC>= Zurück");
    const size_t title = console.Row(2).find(menu.title);
    ASSERT_NE(title, std::string::npos) << console.Row(2);
    const int titleColumn =
        static_cast<int>(platform::CountCodePoints(console.Row(2).substr(0, title))) + 1;
    EXPECT_EQ(console.Attr(titleColumn, 2), 0x5E);
  }
  const int left = menu.panelColumn, top = menu.panelRow, width = menu.panelWidth;
  const int frameAttr = menu.background * 16 + menu.frameColour;
  const int bottom = top + menu.panelHeight - 1;
  EXPECT_EQ(console.Text(left + 1, top, 1), "╔");
  EXPECT_EQ(console.Attr(left + 1, top), frameAttr);
  EXPECT_EQ(console.Text(left, bottom, width), " ╚" + platform::Repeated("═", width - 4) + "╝ ");
  EXPECT_EQ(console.Attr(left + width - 2, bottom), frameAttr);

  const int count = static_cast<int>(menu.items.size());
  for (int i = 1; i <= count; ++i) {
    SCOPED_TRACE(i);
    const MenuItemCase& item = menu.items[i - 1];
    const int row = top + menu.firstRowOffset + 2 * i - 1;
    EXPECT_EQ(console.Text(left, row, width), ExpectedItemRow(width, i, item.text));
    EXPECT_EQ(console.Attr(left + 7, row), menu.numberAttr);
    EXPECT_EQ(console.Attr(left + 21, row), menu.background * 16 + item.colour);
    const int lastColumn = left + 20 + static_cast<int>(platform::CountCodePoints(item.text));
    EXPECT_EQ(console.Attr(lastColumn, row), menu.background * 16 + item.colour);
    if (i == 1) {
      EXPECT_EQ(left + 13, menu.choiceColumn);
      EXPECT_EQ(row, menu.choiceRow);
      EXPECT_EQ(console.Attr(menu.choiceColumn, row), menu.background * 16 + 12);
    } else {
      EXPECT_EQ(console.Attr(left + 13, row), menu.arrowAttr);
    }
  }
  EXPECT_EQ(console.Row(25).find(" B i t t e   w ä h l e n"), 0u);
}

// Opens the menu, checks it as it waits for the first choice, and leaves it with Esc.
inline void ExpectMenuOpensDrawn(const MenuCase& menu) {
  SCOPED_TRACE(menu.name);
  platform::TestConsole console;
  console.Key(kEsc);
  menu.open();
  EXPECT_EQ(console.KeysLeft(), 0u);
  ExpectMenuDrawn(console, menu);
}

// THEMEN.ASC in the working directory with topics 1 .. topics, each starting with
// "Thema t", and INFO.ASC with "Info 1" and "Info 2"; the heap budget full again.
inline void WriteNumberedLessons(int topics) {
  std::vector<std::vector<std::string>> texts;
  for (int t = 1; t <= topics; ++t) texts.push_back({"Thema " + std::to_string(t), "Zeile zwei"});
  std::ofstream("THEMEN.ASC", std::ios::binary) << EncodeLessonFile(texts);
  std::ofstream("INFO.ASC", std::ios::binary) << EncodeLessonFile({{"Info 1"}, {"Info 2"}});
  platform::SetFreeHeapForTest(platform::kHeapBudgetBytes);
  ForgetTopicIndex();
}

}  // namespace kit::testing
