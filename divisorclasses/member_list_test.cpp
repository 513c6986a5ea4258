/*
 * Runs the member list, the pairs panel and the factor panel on a scripted console and compares
 * screen cells, each given as column, row, text and attribute. Keys are queued before the call,
 * because the list and the warnings wait for input inside it; KeysLeft at 0 shows the script was
 * used up. Screens that exist only while the list runs are sampled in the OnKeyRead callback.
 * Classified shares one classified session among tests that use the same interval.
 */
#include "divisorclasses/member_list.h"

#include <gtest/gtest.h>

#include "divisorclasses/session_test_support.h"
#include "kit/keys.h"
#include "kit/panels.h"
#include "kit/test_screen.h"
#include "platform/test_console.h"

namespace divisorclasses {
namespace {

using kit::testing::ExpectCells;
using platform::TestConsole;
using testing::Classified;

constexpr uint8_t kListAttr = 30;  // yellow on blue

// 36 is in the interval and has nine divisors, so no message appears and no key is needed. They
// form four pairs, and the square root 6 stands alone on the fifth row.
TEST(DivisorPairsPanel, ThirtySixInOneColumn) {
  TestConsole console;
  DivisorPairsPanel(Classified(2, 100), 9, 36);
  EXPECT_EQ(console.KeysRead(), 0);
  // Five rows in a 17-column green panel from column 61, row 10.
  ExpectCells(console, {
                           {62, 10, "┌──", 2 * 16 + 0},
                           {65, 10, "  T(36)  ", 15},
                           {61, 11, " │    1 │   36 │ "},
                           {76, 11, "│", 2 * 16 + 10},
                           {63, 11, "    1 │   36", 2 * 16 + 15},
                           {63, 12, "    2 │   18"},
                           {63, 13, "    3 │   12"},
                           {63, 14, "    4 │    9"},
                           {63, 15, "       6    "},
                           {61, 16, " └─────────────┘ "},
                       });
  // The panel covers columns 61 to 77, so 78 lies just outside it. The mask 0x70 keeps the
  // background bits; 0 is black.
  EXPECT_EQ(console.Attr(78, 11) & 0x70, 0);  // the shadow
}

// 720 lies above 10 and has 30 divisors, not 2, so both messages appear. The interval message
// stands on row 25 without waiting; the class warning takes the single Esc.
TEST(DivisorPairsPanel, NumbersOutsideTheIntervalOrClassAreStillShown) {
  TestConsole console;
  console.Key(kit::kEsc);
  kit::FullScreenWindow();
  DivisorPairsPanel(Classified(2, 10), 2, 720);
  EXPECT_EQ(console.KeysLeft(), 0u);
  ExpectCells(console, {{2, 25, "720 liegt außerhalb des Intervalls!"},
                        // The warning stays, its "[ESC] ..." blanked.
                        {27, 12, "Zahl gehört nicht zu T#2", 4 * 16 + 14},
                        {26, 14, "         "}});
  // 30 divisors: 15 pairs in one column.
  ExpectCells(console, {{63, 6, "    1 │  720"}, {63, 20, "   24 │   30"}});
}

// 83160 is in the interval but not in class 2, so the Esc answers the class warning. Pairs run
// down a column first: 22 │ 3780 is the 18th, 24 │ 3465 the 19th, at the top of the second column.
TEST(DivisorPairsPanel, ManyPairsTakeMoreColumns) {
  TestConsole console;
  console.Key(kit::kEsc);
  DivisorPairsPanel(Classified(2, 99999), 2, 83160);
  // 128 divisors: 64 pairs, 4 columns of 18 rows in a panel 68 wide from column 10.
  ExpectCells(console,
              {{12, 5, "    1 │ 83160"}, {12, 22, "   22 │ 3780"}, {27, 5, "   24 │ 3465"}});
}

// 360 has 24 divisors, so it is shown without joining the history. The panel covers columns 2 to
// 38, and its frame, one column inside, has its right side in column 37.
TEST(FactorPanel, ANumberOutsideTheClassWithItsExponents) {
  TestConsole console;
  FactorHistory history;
  FactorPanel(2, 360, history);
  EXPECT_TRUE(history.numbers.empty());
  // 3 prime factors: 37 columns from column 2, rows 20 to 23.
  ExpectCells(console, {{2, 20, " ╔", 16 + 1},
                        {3, 20, "╔", 16 + 0},
                        {12, 20, "╛ Primfaktoren ╘", 16},
                        {14, 20, "Primfaktoren", 16 + 11},
                        {37, 21, "║", 16 + 9},
                        {6, 21, "        3     2     1  "},
                        {6, 22, "360 =  2  *  3  *  5   ", 16 + 15},
                        {37, 22, "║"}});
}

// After ten primes the first, 2, has been dropped; looking up 13 again moves it without dropping
// another. Each entry takes two rows and the frame two more, so nine need 20.
TEST(FactorPanel, TheHistoryKeepsTheLastNineNewestOnTop) {
  TestConsole console;
  FactorHistory history;
  const int32_t primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
  for (int32_t p : primes) FactorPanel(2, p, history);
  FactorPanel(2, 13, history);  // looked up again: to the top
  EXPECT_EQ(history.numbers, (std::vector<int32_t>{13, 29, 23, 19, 17, 11, 7, 5, 3}));
  // Nine entries: the panel from row 4, 20 rows high, the entries on rows 6, 8, ... 22.
  ExpectCells(console, {{2, 4, " ╔"},
                        {6, 6, "13 =  13  "},
                        {6, 8, "29 =  29  "},
                        {6, 22, "3 =  3  "},
                        {2, 23, " ╚"}});
}

// 30030 is 2 * 3 * 5 * 7 * 11 * 13, so 6 * 8 + 13 = 61. For 7 the sum is 21, raised to 25.
TEST(FactorHistory, WidensAndNeverNarrows) {
  FactorHistory history;
  EXPECT_EQ(history.width, 25);
  history.Add(30030);  // 6 prime factors: 61
  EXPECT_EQ(history.width, 61);
  history.Add(2);
  EXPECT_EQ(history.width, 61);
  EXPECT_EQ(FactorPanelWidth(360), 37);
  EXPECT_EQ(FactorPanelWidth(7), 25);
}

TEST(ClassMemberList, TheTopClassOfTenInTwoLines) {
  TestConsole console;
  console.Key(kit::kEsc);
  ClassMemberList(Classified(5041, 6240), 48, 10);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(console.screen().attribute(), 7);
}

// The cases surround the page size of 9 numbers by 20 lines, 180 in all. 1069 is the 180th prime
// and ends row 23; 1087, the 181st, brings up the page display.
TEST(ClassMemberList, ShowsTheLinesAndPagesToTheEnd) {
  const struct {
    const char* what;
    int32_t lower, upper;
    int c;
    int32_t count;
    std::vector<kit::testing::Cell> cells;
  } cases[] = {
      {"the top class of ten: nine a line",
       5041,
       6240,
       48,
       10,
       {{6, 2, "Intervall [ 5041...6240 ]"},
        {34, 2, "│   10 Zahlen mit 48 Teilern ═>"},
        {67, 2, "▌ T#48 ▐"},
        {2, 4, "  5280    5400    5460    5544    5760    5880    5940    6048    6120   ",
         kListAttr},
        {2, 5, "  6240" + std::string(69, ' ') + " "},
        {61, 25, "▌T-Menge▐  ▌ESC▐"},
        {2, 25, "        "}}},
      {"one full page: no page display",
       2,
       1069,
       2,
       180,
       {{34, 2, "│  180 Zahlen mit  2 Teilern ═>"},
        {2, 23, "  1021    1031    1033    1039    1049    1051    1061    1063    1069"},
        {2, 25, "        "}}},
      {"one member more: two pages",
       2,
       1087,
       2,
       181,
       {{2, 25, "▌Seite:  1 von  2  ▐", 5 * 16 + 13},
        {10, 25, " 1", 95},
        {23, 25, "▌↑▐▌↓▐▌Pg↑▐▌Pg↓▐▌Pos1▐▌Ende▐"},
        {25, 25, "▐", 3 * 16},
        {26, 25, "▌", 3 * 16 + 11}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestConsole console;
    console.Key(kit::kEsc);
    console.OnKeyRead([&](TestConsole& t) {
      if (t.KeysRead() == 0) ExpectCells(t, c.cells);
    });
    ClassMemberList(Classified(c.lower, c.upper), c.c, c.count);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST(ClassMemberList, ACutClassPagedToItsEnd) {
  TestConsole console;
  const auto end = platform::keys::Extended(kit::kScanEnd);
  const auto up = platform::keys::Up();
  console.Keys(end).Keys(up).Keys(platform::keys::Extended(kit::kScanHome)).Key(kit::kEsc);
  struct Page {
    std::string top, bottom, page;
  };
  std::vector<Page> pages;
  console.OnKeyRead([&](TestConsole& t) {
    // The first code of each key: the extended keys take two.
    if (t.KeysRead() % 2 == 1) return;
    // Reached with 0, 2, 4 and 6 codes read: the first screen, then those after End, Up and Home.
    pages.push_back({t.Text(2, 4, 16), t.Text(2, 23, 48), t.Text(10, 25, 2)});
    EXPECT_EQ(t.Text(6, 2, 23), "Intervall [ 2...78479 ]");
    EXPECT_EQ(t.Text(17, 25, 2), "43");
  });
  ClassMemberList(Classified(2, 99999), 2, 7700);
  // 7700 primes in 856 lines, 43 pages; the range shown ends at the 7700th prime.
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[0].top, "     2       3  ");
  EXPECT_EQ(pages[0].bottom, "  1021    1031    1033    1039    1049    1051  ");
  EXPECT_EQ(pages[0].page, " 1");
  EXPECT_EQ(pages[1].top, " 76493   76507  ");
  EXPECT_EQ(pages[1].bottom, " 78427   78437   78439   78467   78479          ");
  EXPECT_EQ(pages[1].page, "43");
  // One line up: line 855 at the bottom, its first member the 7687th prime.
  EXPECT_EQ(pages[2].bottom.substr(0, 8), " 78283  ");
  EXPECT_EQ(pages[2].page, "43");
  EXPECT_EQ(pages[3].top, pages[0].top);
  EXPECT_EQ(pages[3].page, " 1");
  EXPECT_EQ(console.PausedMilliseconds(), 0);
}

// Eight codes give eight status rows, each taken before its code is read: 0 the list, 1 to 3 the
// prompt, 4 the warning, 5 the pairs, 6 the factors, 7 the list again.
TEST(ClassMemberList, LooksUpANumberWithItsPairsAndFactors) {
  TestConsole console;
  // T, 36, Enter: pairs (36 lies outside the interval and the class: Esc for the warning);
  // Enter: the factors; Enter: back to the list; Esc.
  console.Type("t36").Key(kit::kEnter).Key(kit::kEsc).Key(kit::kEnter).Key(kit::kEnter);
  console.Key(kit::kEsc);
  std::vector<std::string> status;
  console.OnKeyRead([&](TestConsole& t) { status.push_back(t.Row(25)); });
  ClassMemberList(Classified(5041, 6240), 48, 10);
  EXPECT_EQ(console.KeysLeft(), 0u);
  ASSERT_EQ(status.size(), 8u);
  EXPECT_EQ(status[1].substr(29, 21), "Zahl eingeben: ..... ");
  EXPECT_EQ(status[4].find(" 36 liegt außerhalb des Intervalls!  "), 0u);
  EXPECT_NE(status[5].find("▌<─┘ Primfaktor-Zerlegung ▐  ▌ESC▐"), std::string::npos);
  EXPECT_EQ(status[6].find(" 36 liegt außerhalb des Intervalls !  "), 0u);
  EXPECT_NE(status[6].find("▌ <─┘ OK ▐"), std::string::npos);
  EXPECT_NE(status[7].find("▌T-Menge▐"), std::string::npos);
}

// Ten members need two lines, one more than the cap, so the warning replaces the list. The cap
// outlasts the call and must go back to 0 before 856 lines can be taken below.
TEST(ClassMemberList, TooLittleMemoryIsReportedAndNoListShown) {
  TestConsole console;
  SetMemberLineCapForTest(1);
  console.Key(kit::kEsc);
  std::string warning;
  console.OnKeyRead([&](TestConsole& t) { warning = t.Row(12); });
  ClassMemberList(Classified(5041, 6240), 48, 10);
  SetMemberLineCapForTest(0);
  EXPECT_NE(warning.find(" Z u w e n i g   f r e i e r    S p e i c h e r  !! "),
            std::string::npos);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_TRUE(TakeMemberLines(7700).has_value());
  EXPECT_EQ(TakeMemberLines(7700)->size(), 856u);
}

}  // namespace
}  // namespace divisorclasses
