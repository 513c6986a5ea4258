/*
 * Runs the menus against a scripted console and compares what they draw with fixed rows, columns
 * and colours. Keys are queued first, then the menu is called and runs until the last Esc. A hook
 * called at each key read looks at the screen while a menu waits, which is the way to see a state
 * that later keys draw over. Most tests end by checking that no key is left, so a menu that closes
 * too early is noticed as well.
 */
#include "fractions/fraction_menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/item_menu_test_support.h"
#include "kit/keys.h"
#include "platform/scratch_directory.h"
#include "platform/test_console.h"

namespace fractions {
namespace {

using platform::TestConsole;

using kit::testing::MenuCase;
using kit::testing::MenuItemCase;

// The menus under test are called through functions without parameters, so each choice of argument
// needs a wrapper of its own.
void TeacherOperators() {
  OperatorMenu(true);
}
void TrainerOperators() {
  OperatorMenu(false);
}
// The mode menu's layout does not depend on the operator type, so 3 stands for the others too.
void TeacherModes() {
  TeacherModeMenu(3);
}

// Shared by both operator menus, which differ in their title alone. The number after each text is
// its colour: 1 where the layout says kBlue, 11 in the main menu where it says kLightCyan.
const std::vector<MenuItemCase> kOperatorItems = {
    {"E I N F Ü H R U N G S - T E X T", 1},     {"P L U S - O p e r a t o r", 1},
    {"M I N U S - O p e r a t o r", 1},         {"M A L - O p e r a t o r", 1},
    {"D U R C H - O p e r a t o r", 1},         {"P L U S / M I N U S - O p e r a t o r", 1},
    {"M A L / D U R C H - O p e r a t o r", 1}, {"V E R M I S C H T E R - O p e r a t o r", 1},
};

// The first four numbers after a title repeat the frame given in the layout, for instance 6, 4,
// 70, 19 for the main menu, so moving a menu means changing both places.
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
    {"teacher modes", TeacherModes, "", 8, 7, 65, 11, 1, 21, 9, 1, 14, 112, 30,
     kit::testing::kModeMenuItems},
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

TEST(FractionMenus, EachMenuDrawsItsRowsAndColours) {
  for (const MenuCase& menu : kMenus) kit::testing::ExpectMenuOpensDrawn(menu);
}

TEST(FractionMenus, MainMenuMarksTheThreeFurtherMenusInOneColumn) {
  TestConsole console;
  console.Key(kit::kEsc);
  FractionsMainMenu();
  // Items stand two rows apart from row 6, so items 3 to 5 are on rows 10, 12 and 14. The panel
  // starts at column 6, which puts its column 64 at screen column 69.
  for (int row : {10, 12, 14}) {
    EXPECT_EQ(console.Text(69, row, 1), "►") << row;  // panel column 64
    // 0x7B is light cyan (11) on light grey (7), the colour of the whole row.
    EXPECT_EQ(console.Attr(69, row), 0x7B);
  }
}

TEST(FractionMenus, TeacherModeMenuKeepsTheOperatorMenusFrameAndTitle) {
  TestConsole console;
  // Operator 4 (division), then Esc in the mode menu, then Esc in the operator menu.
  console.Type("5").Key(kit::kEsc).Key(kit::kEsc);
  std::string modeTitle, modeHeading, backRow2, backMarker;
  // KeysRead counts the keys already taken when the next one is asked for: at 1 the "5" has opened
  // the mode menu, at 2 the first Esc has closed it again.
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 1) {
      modeTitle = t.Row(2);
      modeHeading = t.Text(24, 7, 31);
    }
    if (t.KeysRead() == 2) {
      backRow2 = t.Row(2);
      // Item 5 stands on row 6 + 2 * 4 = 14.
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
    // The codes that choose an item and then leave what it opened. An arrow is two codes, 0 and
    // 80, so four of these pairs move the marker from item 1 to item 5.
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
      // All codes of the case are used up and only the final Esc is pending, so the main menu is
      // back on the screen.
      if (t.KeysRead() == static_cast<int>(c.choose.size())) {
        marked = t.Text(19, 6 + 2 * (c.item - 1), 6);
        first = t.Text(19, 6, 6);
      }
    });
    FractionsMainMenu();
    EXPECT_EQ(marked, "═════►");
    // None of the cases chooses item 1, so its row must have lost the marker it opens with.
    EXPECT_EQ(first, "───>  ");
    EXPECT_NE(console.Row(2).find("B  R  U  C  H  R  E  C  H  N  E  N"), std::string::npos);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

// Lesson files in a fresh working directory: topic t of THEMEN.ASC starts with "Thema t".
class FractionMenuLessonTest : public ::testing::Test {
 protected:
  void SetUp() override { kit::testing::WriteNumberedLessons(11); }

 private:
  // Members are constructed before SetUp runs, so the lesson files are written into this directory
  // and not into the one the tests were started from.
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
    // Enter without moving takes item 1, the first Esc closes the lesson and the second the menu.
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
