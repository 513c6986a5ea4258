#include "fractions/fraction_menus.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "kit/keys.h"
#include "kit/lesson_file.h"
#include "kit/lesson_viewer.h"
#include "platform/cp437.h"
#include "platform/heap_budget.h"
#include "platform/scratch_directory.h"
#include "platform/test_console.h"

namespace fractions {
namespace {

using platform::TestConsole;

struct Item {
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
  std::vector<Item> items;
};

void TeacherOperators() {
  OperatorMenu(true);
}
void TrainerOperators() {
  OperatorMenu(false);
}
void TeacherModes() {
  TeacherModeMenu(3);
}

const std::vector<Item> kOperatorItems = {
    {"E I N F Ü H R U N G S - T E X T", 1},     {"P L U S - O p e r a t o r", 1},
    {"M I N U S - O p e r a t o r", 1},         {"M A L - O p e r a t o r", 1},
    {"D U R C H - O p e r a t o r", 1},         {"P L U S / M I N U S - O p e r a t o r", 1},
    {"M A L / D U R C H - O p e r a t o r", 1}, {"V E R M I S C H T E R - O p e r a t o r", 1},
};

const MenuCase kMenus[] = {
    {"main menu",
     FractionsMainMenu,
     "B  R  U  C  H  R  E  C  H  N  E  N",
     6,
     4,
     70,
     19,
     1,
     19,
     6,
     7,
     1,
     15,
     112,
     {{"E I N F Ü H R U N G S - T E X T", 1},
      {"B R U C H R E C H E N - A U T O M A T", 1},
      {"B R U C H R E C H E N - T E A C H E R     ►", 11},
      {"T R A I N I N G:  B R Ü C H E             ►", 11},
      {"T R A I N I N G:  G L E I C H U N G E N   ►", 11},
      {"K E T T E N B R Ü C H E", 1},
      {"P E R I O D E N B E R E C H N U N G", 1},
      {"P E R I O D E N L Ä N G E", 1}}},
    {"teacher operators", TeacherOperators, "B R U C H - T E A C H E R", 9, 4, 64, 19, 1, 22, 6, 7,
     1, 15, 112, kOperatorItems},
    {"trainer operators", TrainerOperators, "G L E I C H U N G S T R A I N E R", 9, 4, 64, 19, 1,
     22, 6, 7, 1, 15, 112, kOperatorItems},
    {"teacher modes",
     TeacherModes,
     "",
     8,
     7,
     65,
     11,
     1,
     21,
     9,
     1,
     14,
     112,
     30,
     {{"B E I S P I E L - A U F G A B E N", 14},
      {"A U F G A B E N - E I N G A B E", 14},
      {"Ü B U N G   I   ( mit  Hilfen )", 14},
      {"Ü B U N G   II  ( ohne Hilfen )", 14}}},
    {"drills",
     FractionDrillMenu,
     "B  R  U  C  H  T  R  A  I  N  E  R",
     9,
     4,
     62,
     20,
     0,
     22,
     5,
     7,
     1,
     15,
     112,
     {{"A D D I T I O N", 1},
      {"S U B T R A K T I O N", 1},
      {"M U L T I P L I K A T I O N", 1},
      {"D I V I S I O N   GANZE & BRUCH", 1},
      {"D I V I S I O N   BRUCH & BRUCH", 1},
      {"G E M I S C H T E   Z A H L E N", 1},
      {"K Ü R Z E N  /  E R W E I T E R N", 1},
      {"V O L L S T Ä N D I G  K Ü R Z E N", 1},
      {"D E Z I M A L B R Ü C H E", 1}}},
};

// Columns left .. left + width - 1 of a panel row: the side frames, number, arrow, item.
std::string ExpectedItemRow(int width, int i, const std::string& text) {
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
  put(8, "[" + std::to_string(i) + "]");
  put(14, i == 1 ? "═════►" : "───>");
  put(22, text);
  std::string row;
  for (const std::string& cell : cells) row += cell;
  return row;
}

TEST(FractionMenus, EachMenuDrawsItsRowsAndColours) {
  for (const MenuCase& menu : kMenus) {
    SCOPED_TRACE(menu.name);
    TestConsole console;
    console.Key(kit::kEsc);
    menu.open();
    EXPECT_EQ(console.KeysLeft(), 0u);

    if (*menu.title) {
      EXPECT_EQ(console.Text(3, 2, 12), "Z O R B I X:");
      EXPECT_EQ(console.Text(65, 2, 13), "<ESC>= Zurück");
      const size_t title = console.Row(2).find(menu.title);
      ASSERT_NE(title, std::string::npos) << console.Row(2);
      const int titleColumn =
          static_cast<int>(platform::CountCodePoints(console.Row(2).substr(0, title))) + 1;
      EXPECT_EQ(console.Attr(titleColumn, 2), 0x5E);
      EXPECT_EQ(console.Text(1, 1, 1), "╔");
      EXPECT_EQ(console.Attr(1, 1), 3);
    }

    const int left = menu.panelColumn, top = menu.panelRow, width = menu.panelWidth;
    const int frameAttr = menu.background * 16 + menu.frameColour;
    const int bottom = top + menu.panelHeight - 1;
    EXPECT_EQ(console.Text(left + 1, top, 1), "╔");
    EXPECT_EQ(console.Attr(left + 1, top), frameAttr);
    EXPECT_EQ(console.Text(left + width - 2, bottom, 1), "╝");

    const int count = static_cast<int>(menu.items.size());
    for (int i = 1; i <= count; ++i) {
      SCOPED_TRACE(i);
      const Item& item = menu.items[i - 1];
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
}

TEST(FractionMenus, MainMenuMarksTheThreeFurtherMenusInOneColumn) {
  TestConsole console;
  console.Key(kit::kEsc);
  FractionsMainMenu();
  for (int row : {10, 12, 14}) {
    EXPECT_EQ(console.Text(69, row, 1), "►") << row;  // panel column 64
    EXPECT_EQ(console.Attr(69, row), 0x7B);
  }
}

TEST(FractionMenus, TeacherModeMenuKeepsTheOperatorMenusFrameAndTitle) {
  TestConsole console;
  // Operator 4 (division), then Esc in the mode menu, then Esc in the operator menu.
  console.Type("5").Key(kit::kEsc).Key(kit::kEsc);
  std::string modeTitle, modeHeading, backRow2, backMarker;
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 1) {
      modeTitle = t.Row(2);
      modeHeading = t.Text(24, 7, 31);
    }
    if (t.KeysRead() == 2) {
      backRow2 = t.Row(2);
      backMarker = t.Text(22, 14, 6);
    }
  });
  OperatorMenu(true);
  EXPECT_NE(modeTitle.find("B R U C H - T E A C H E R"), std::string::npos) << modeTitle;
  EXPECT_EQ(modeHeading, " T e a c h e r - A u s w a h l ");
  // Esc in the mode menu leads back to the operator menu, marker on item 5.
  EXPECT_NE(backRow2.find("B R U C H - T E A C H E R"), std::string::npos);
  EXPECT_EQ(backMarker, "═════►");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(FractionMenus, MainMenuMarksTheItemChosenLast) {
  const struct {
    const char* name;
    std::vector<int> choose;
    int item;
  } cases[] = {
      {"drills", {'4', kit::kEsc}, 4},
      {"teacher", {'3', '2', kit::kEsc, kit::kEsc}, 3},
      {"equation trainer by arrows", {0, 80, 0, 80, 0, 80, 0, 80, kit::kEnter, kit::kEsc}, 5},
      {"continued fractions, left at the explanation", {'6', kit::kEsc}, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestConsole console;
    console.Keys(c.choose).Key(kit::kEsc);
    std::string marked, first;
    console.OnKeyRead([&](TestConsole& t) {
      if (t.KeysRead() == static_cast<int>(c.choose.size())) {
        marked = t.Text(19, 6 + 2 * (c.item - 1), 6);
        first = t.Text(19, 6, 6);
      }
    });
    FractionsMainMenu();
    EXPECT_EQ(marked, "═════►");
    EXPECT_EQ(first, "───>  ");
    EXPECT_NE(console.Row(2).find("B  R  U  C  H  R  E  C  H  N  E  N"), std::string::npos);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

// Lesson files in a fresh working directory: topic t of THEMEN.ASC starts with "Thema t".
class FractionMenuLessonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::vector<std::string>> topics;
    for (int t = 1; t <= 11; ++t) topics.push_back({"Thema " + std::to_string(t), "Zeile zwei"});
    std::ofstream("THEMEN.ASC", std::ios::binary) << kit::EncodeLessonFile(topics);
    platform::SetFreeHeapForTest(platform::kHeapBudgetBytes);
    kit::ForgetTopicIndex();
  }

 private:
  platform::ScratchDirectory scratch_{"zorbix_fraction_menus_"};
};

TEST_F(FractionMenuLessonTest, LessonItemsShowTopicsNineAndEleven) {
  const struct {
    const char* name;
    void (*open)();
    const char* lessonLine;
  } cases[] = {
      {"main menu", FractionsMainMenu, "Thema 9   "},
      {"teacher operators", TeacherOperators, "Thema 11  "},
      {"trainer operators", TrainerOperators, "Thema 11  "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestConsole console;
    console.Key(kit::kEnter).Key(kit::kEsc).Key(kit::kEsc);
    std::string line;
    console.OnKeyRead([&](TestConsole& t) {
      if (t.KeysRead() == 1) line = t.Text(2, 4, 10);
    });
    c.open();
    EXPECT_EQ(line, c.lessonLine);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

}  // namespace
}  // namespace fractions
