#include "main/topic_menus.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kit/item_menu_test_support.h"
#include "kit/keys.h"
#include "kit/lesson_viewer.h"
#include "platform/cp437.h"
#include "platform/scratch_directory.h"
#include "platform/test_console.h"

namespace zorbix {
namespace {

using platform::TestConsole;

using kit::testing::MenuCase;

// Gives the teacher-mode menu the argument-free form the tables need. Kind 2 stands for all four,
// which differ only in title and teacher.
void OpenTeacherSubtraction() {
  TeacherModeMenu(2);
}

const MenuCase kMenus[] = {
    {"basic arithmetic",
     BasicArithmeticMenu,
     "G  R  U  N  D  R  E  C  H  N  E  N",
     7,
     5,
     68,
     17,
     1,
     20,
     7,
     7,
     1,
     15,
     112,
     {{"E I N F Ü H R U N G S - T E X T", 1},
      {"E I N M A L E I N S", 1},
      {"E I N Z E L A U F G A B E N", 1},
      {"K E T T E N A U F G A B E N", 1},
      {"T E R M E / W O R T F O R M E N", 1},
      {"S U M M E N S P I E L", 14},
      {"S P I E L E K I S T E", 14}}},
    {"written arithmetic",
     WrittenArithmeticMenu,
     "S C H R I F T L I C H E S   R E C H N E N",
     7,
     4,
     68,
     20,
     0,
     20,
     5,
     7,
     1,
     15,
     112,
     {{"E I N F Ü H R U N G S - T E X T", 1},
      {"T E A C H E R     ADDITION          ►", 11},
      {"T E A C H E R     SUBTRAKTION       ►", 11},
      {"T E A C H E R     MULTIPLIKATION    ►", 11},
      {"T E A C H E R     DIVISION          ►", 11},
      {"TRAINING    A D D I T I O N", 1},
      {"TRAINING    S U B T R A K T I O N", 1},
      {"TRAINING    M U L T I P L I K A T I O N", 1},
      {"TRAINING    D I V I S I O N", 1}}},
    {"number systems",
     NumberSystemsMenu,
     "Z  A  H  L  E  N  S  Y  S  T  E  M  E",
     6,
     5,
     70,
     17,
     1,
     19,
     7,
     7,
     1,
     15,
     112,
     {{"E I N F Ü H R U N G S - T E X T", 1},
      {"D E Z I M A L  in   S Y S T E M Z A H L", 1},
      {"S Y S T E M    in   D E Z I M A L Z A H L", 1},
      {"D E Z I M A L  in   R Ö M I S C H E   Z A H L", 1},
      {"T R A I N I N G :   D E Z  in   S Y S", 11},
      {"T R A I N I N G :   S Y S  in   D E Z", 11},
      {"T R A I N I N G :   R Ö M  in   D E Z", 11}}},
    {"powers and primes",
     PowersPrimesMenu,
     "P O T E N Z E N / P R I M Z A H L E N",
     7,
     4,
     69,
     20,
     0,
     20,
     5,
     7,
     1,
     15,
     112,
     {{"E I N F Ü H R U N G - P O T E N Z E N", 1},
      {"P O T E N Z T A B E L L E", 1},
      {"P O T E N Z R E C H N U N G", 1},
      {"T R A I N I N G :   POTENZEN", 11},
      {"E I N F Ü H R U N G - P R I M Z A H L E N", 1},
      {"P R I M Z A H L E N T A B E L L E", 1},
      {"S I E B  von  E R A T O S T H E N E S", 1},
      {"P R I M F A K T O R Z E R L E G U N G", 1},
      {"T R A I N I N G :   PRIM - FAK - ZERL", 11}}},
    {"divisors",
     DivisorsMenu,
     "T  E  I  L  E  R",
     5,
     4,
     72,
     19,
     1,
     18,
     6,
     7,
     1,
     15,
     112,
     {{"E I N F Ü H R U N G S - T E X T", 1},
      {"T E I L E R M E N G E", 1},
      {"G R Ö S S T E R   G E M.  T E I L E R  ( GGT )", 1},
      {"E U K L I D - A L G O R I T H M U S", 1},
      {"T R A I N I N G :   T E I L E R - R E G E L N", 11},
      {"T R A I N I N G :   T E I L E R M E N G E", 11},
      {"T R A I N I N G :   G G T ", 11},
      {"T E I L E R - A S S I S T E N T", 14}}},
    {"multiples",
     MultiplesMenu,
     "V  I  E  L  F  A  C  H  E",
     5,
     6,
     72,
     13,
     1,
     18,
     8,
     7,
     1,
     15,
     112,
     {{"E I N F Ü H R U N G S - T E X T", 1},
      {"V I E L F A C H M E N G E N", 1},
      {"K L E I N S T E S   G E M.  V I E L F.  ( KGV )", 1},
      {"T R A I N I N G :   V I E L F A C H E", 11},
      {"T R A I N I N G :   K G V ", 11}}},
    {"quantities",
     QuantitiesMenu,
     "G  R  Ö  S  S  E  N",
     7,
     6,
     68,
     15,
     1,
     20,
     8,
     7,
     1,
     15,
     112,
     {{"E I N F Ü H R U N G S - T E X T", 1},
      {"T R A I N I N G :   Z E I T E N", 1},
      {"T R A I N I N G :   G E W I C H T E", 1},
      {"T R A I N I N G :   L Ä N G E N", 1},
      {"T R A I N I N G :   F L Ä C H E N", 1},
      {"T R A I N I N G :   R A U M I N H A L T E", 1}}},
    {"teacher modes", OpenTeacherSubtraction, "T E A C H E R - S U B T R A K T I O N", 8, 7, 65, 11,
     1, 21, 9, 1, 14, 112, 30, kit::testing::kModeMenuItems},
};

TEST(TopicMenus, EachMenuDrawsItsRowsAndColours) {
  for (const MenuCase& menu : kMenus) kit::testing::ExpectMenuOpensDrawn(menu);
}

// Covers the two layouts that have extras; the general draw test looks at the item rows, the
// bottom row and the upper left corner only.
TEST(TopicMenus, PanelsCarryTheirExtraLines) {
  {
    TestConsole console;
    console.Key(kit::kEsc);
    PowersPrimesMenu();
    // Panel position 2, 9 in a panel at 7, 4 is screen position 8, 12. The line is 1 + 65 + 1 = 67
    // characters long and ends at column 74, exactly on the right frame.
    EXPECT_EQ(console.Text(8, 12, 67), "╟" + platform::Repeated("─", 65) + "╢");
    EXPECT_EQ(console.Attr(8, 12), 0x71);
    EXPECT_EQ(console.Attr(74, 12), 0x71);
  }
  {
    TestConsole console;
    console.Key(kit::kEsc);
    TeacherModeMenu(4);
    // Panel column 17 in a panel at column 8 is screen column 24, and panel row 1 is its top frame
    // row, which the heading interrupts.
    EXPECT_EQ(console.Text(24, 7, 31), " T e a c h e r - A u s w a h l ");
    EXPECT_EQ(console.Attr(24, 7), 112);
    EXPECT_NE(console.Row(2).find("T E A C H E R - D I V I S I O N"), std::string::npos);
  }
}

// Each case chooses an item, leaves its screen and looks at the menu before the last Esc. The
// choices use digits as well as arrows; in the number systems case one step up from item 1 wraps
// round to item 7.
TEST(TopicMenus, MarkerReturnsToTheItemChosenLast) {
  const struct {
    const char* name;
    void (*open)();
    std::vector<int> choose;
    int column, firstRow, item;
  } cases[] = {
      {"divisors", DivisorsMenu, {'7', kit::kEsc}, 18, 6, 7},  // Esc leaves the GCD training
      // Item 3 starts the single problems, which Esc leaves at once.
      {"basic arithmetic", BasicArithmeticMenu, {0, 80, 0, 80, kit::kEnter, kit::kEsc}, 20, 7, 3},
      // The Roman-numeral training is left with Esc at its level prompt.
      {"number systems", NumberSystemsMenu, {0, 72, kit::kEnter, kit::kEsc}, 19, 7, 7},
      // The division training is left with Esc at its first setting.
      {"written arithmetic", WrittenArithmeticMenu, {'9', kit::kEsc}, 20, 5, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestConsole console;
    console.Keys(c.choose).Key(kit::kEsc);
    std::string marked, first;
    int markedAttr = 0;
    console.OnKeyRead([&](TestConsole& t) {
      // True at the read that follows the last key in choose. The count is in reads, so an arrow,
      // 0 and 80, counts twice: the basic arithmetic case has six.
      if (t.KeysRead() == static_cast<int>(c.choose.size())) {  // the menu drawn again
        // Item 7 of the divisors menu is on row 6 + 2 * 6 = 18.
        marked = t.Text(c.column, c.firstRow + 2 * (c.item - 1), 6);
        markedAttr = t.Attr(c.column, c.firstRow + 2 * (c.item - 1));
        first = t.Text(c.column, c.firstRow, 6);
      }
    });
    c.open();
    EXPECT_EQ(marked, "═════►");
    EXPECT_EQ(markedAttr, 0x7C);
    // Six columns are read, so the two blanks after the short arrow prove that nothing is left of
    // a marker on item 1.
    EXPECT_EQ(first, "───>  ");
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

// Runs through two nested menus, each of which has to keep its own marker position.
TEST(TopicMenus, TeacherItemsOpenTheTeacherModeMenuAndComeBack) {
  TestConsole console;
  // Item 3 of written arithmetic, then item 2 of the teacher-mode menu; in the teacher Esc
  // ends the entry and Esc at the continue prompt leaves it; then Esc, Esc.
  console.Type("3").Type("2").Key(kit::kEsc).Key(kit::kEsc).Key(kit::kEsc).Key(kit::kEsc);
  std::string teacherTitle, teacherMarker, writtenMarker;
  console.OnKeyRead([&](TestConsole& t) {
    // "3" has been used, so the teacher-mode menu is waiting for its first key.
    if (t.KeysRead() == 1) {
      teacherTitle = t.Row(2);
      t.screen().At(40, 1).code = 'X';  // to see whether the frame is drawn again
    }
    // After "3", "2" and two Escs the teacher is left. Item 2 is on row 9 + 2 = 11; the X on the
    // frame is still there only if nothing has drawn the frame again.
    if (t.KeysRead() == 4) teacherMarker = t.Text(21, 11, 6) + t.Text(40, 1, 1);
    // The third Esc has closed the teacher-mode menu, and written arithmetic marks item 3, on row
    // 5 + 4 = 9.
    if (t.KeysRead() == 5) writtenMarker = t.Text(20, 9, 6);
  });
  WrittenArithmeticMenu();
  EXPECT_NE(teacherTitle.find("T E A C H E R - S U B T R A K T I O N"), std::string::npos);
  // Back from a mode the frame stays as it was, the marker on item 2.
  EXPECT_EQ(teacherMarker, "═════►X");
  EXPECT_EQ(writtenMarker, "═════►");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// The expected lines are written out, not taken from the constants, and show that the sum game and
// the divisor assistant pass different first lines.
TEST(TopicMenus, ModuleItemsShowTheErrorPanelWhenTheProgramIsMissing) {
  const struct {
    void (*open)();
    char item;
    const char* firstLine;
  } cases[] = {
      {BasicArithmeticMenu, '6', "Z u g r i f f   auf   S p i e l - D a t e i"},
      {DivisorsMenu, '8', "Z u g r i f f   auf   P R O G - D a t e i"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    TestConsole console;
    // The digit chooses the item, "x" answers the error panel and Esc leaves the menu that has
    // come back.
    console.Key(c.item).Key('x').Key(kit::kEsc);
    std::string panelLine;
    console.OnKeyRead([&](TestConsole& t) {
      if (t.KeysRead() == 1)
        panelLine = t.Text(20, 9, static_cast<int>(platform::CountCodePoints(c.firstLine)));
    });
    c.open();
    EXPECT_EQ(panelLine, c.firstLine);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

// Lesson files in a fresh working directory: topic t of THEMEN.ASC starts with
// "Thema t", the two topics of INFO.ASC with "Info 1" and "Info 2".
class TopicMenuLessonTest : public ::testing::Test {
 protected:
  void SetUp() override { kit::testing::WriteNumberedLessons(8); }
  // Opens the menu, chooses with key, leaves the lesson and the menu with Esc; returns
  // row 2 and the start of the first lesson line as the lesson showed them.
  std::pair<std::string, std::string> LessonRows(void (*open)(), int key) {
    TestConsole console;
    console.Key(key).Key(kit::kEsc).Key(kit::kEsc);
    std::pair<std::string, std::string> rows;
    console.OnKeyRead([&](TestConsole& t) {
      if (t.KeysRead() == 1) rows = {t.Row(2), t.Text(2, 4, 10)};
    });
    open();
    EXPECT_EQ(console.KeysLeft(), 0u);
    return rows;
  }

 private:
  platform::ScratchDirectory scratch_{"zorbix_topic_menus_"};
};

// Ties each menu to its topic number. Powers and primes appears twice because its item 5 opens a
// second lesson, so that all eight topics are covered.
TEST_F(TopicMenuLessonTest, EnterRightAfterOpeningStartsTheLessonOfItemOne) {
  const struct {
    void (*open)();
    int key;
    int topic;
  } cases[] = {
      {BasicArithmeticMenu, kit::kEnter, 1},
      {WrittenArithmeticMenu, kit::kEnter, 2},
      {NumberSystemsMenu, kit::kEnter, 3},
      {PowersPrimesMenu, kit::kEnter, 4},
      {PowersPrimesMenu, '5', 5},
      {DivisorsMenu, kit::kEnter, 6},
      {MultiplesMenu, kit::kEnter, 7},
      {QuantitiesMenu, kit::kEnter, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.topic);
    const auto rows = LessonRows(c.open, c.key);
    // Three blanks fill the seven characters up to the ten columns read.
    EXPECT_EQ(rows.second, "Thema " + std::to_string(c.topic) + "   ");
  }
}

// INFO.ASC has two different texts, so opening the wrong topic would show "Info 1".
TEST_F(TopicMenuLessonTest, GamesBoxShowsItsTitleAndTheSecondInformationText) {
  const auto rows = LessonRows(BasicArithmeticMenu, '7');
  EXPECT_NE(rows.first.find("S  P  I  E  L  E  K  I  S  T  E"), std::string::npos) << rows.first;
  EXPECT_EQ(rows.second, "Info 2    ");
}

// Every item starts its target, and the menu comes back with the marker on it. A
// target that is there shows a screen of its own at once; most leave with a few Escs
// (a demonstration whose number field ignores Esc keeps reading them, which is fine
// here). An item whose part of the suite is not built yet comes back at once, so its
// Esc is the one that leaves the menu.
TEST_F(TopicMenuLessonTest, EveryItemStartsItsTargetAndTheMenuComesBack) {
  const struct {
    const char* name;
    void (*open)();
    int count;
    int markerColumn, firstRow;  // screen position of item 1's marker
    std::set<int> notBuiltYet;
  } menus[] = {
      {"basic arithmetic", BasicArithmeticMenu, 7, 20, 7, {}},
      {"written arithmetic", WrittenArithmeticMenu, 9, 20, 5, {}},
      {"number systems", NumberSystemsMenu, 7, 19, 7, {}},
      {"powers and primes", PowersPrimesMenu, 9, 20, 5, {}},
      {"divisors", DivisorsMenu, 8, 18, 6, {}},
      {"multiples", MultiplesMenu, 5, 18, 8, {}},
      {"quantities", QuantitiesMenu, 6, 20, 8, {}},
      {"teacher modes", OpenTeacherSubtraction, 4, 21, 9, {}},
  };
  for (const auto& menu : menus) {
    for (int item = 1; item <= menu.count; ++item) {
      SCOPED_TRACE(std::string(menu.name) + ", item " + std::to_string(item));
      const bool built = menu.notBuiltYet.count(item) == 0;
      TestConsole console;
      // A single digit is enough, as no menu has more than nine items.
      console.Key('0' + item);
      for (int i = 0; i < (built ? 6 : 2); ++i) console.Key(kit::kEsc);
      bool ownScreen = false, markerBack = false;
      // Item 9 of written arithmetic: 5 + 2 * 8 = 21.
      const int markerRow = menu.firstRow + 2 * (item - 1);
      console.OnKeyRead([&](TestConsole& t) {
        // Marker and prompt must both be there. The prompt alone is not enough, since the
        // teacher-mode menu shows it too; its marker starts at column 21 instead of 20, so it is
        // not taken for the marker of written arithmetic on the same row.
        const bool menuMarked = t.Text(menu.markerColumn, markerRow, 6) == "═════►" &&
                                t.Row(25).find(" B i t t e   w ä h l e n") == 0;
        // At the first read after the digit, a marked menu means that the target has returned
        // without reading a key.
        if (t.KeysRead() == 1) ownScreen = !menuMarked;
        // Overwritten at every read, so the value that remains belongs to the last one, the Esc
        // that left the menu.
        if (t.KeysRead() >= 1) markerBack = menuMarked;
      });
      bool returned = true;
      // A target that keeps reading uses up the script, and the console then throws; this is noted
      // as not returned and is no failure in itself.
      try {
        menu.open();
      } catch (const platform::ScriptExhausted&) {
        returned = false;
      }
      EXPECT_EQ(ownScreen, built);
      if (!built) {
        EXPECT_TRUE(returned);
        EXPECT_EQ(console.KeysLeft(), 1u);
      }
      // Without a return the last read took place inside the target, so the marker says nothing
      // about the menu.
      if (returned) {
        EXPECT_TRUE(markerBack);
      }
    }
  }
}

}  // namespace
}  // namespace zorbix
