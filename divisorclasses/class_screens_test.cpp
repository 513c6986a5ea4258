/*
 * Checks the table, the chart, the class field and the lookup against intervals classified
 * beforehand. Expected cells use screen coordinates, while the code writes relative to a window at
 * column 2 or at a table column, so the positions differ by the window's offset. Attributes are
 * background * 16 + text colour.
 */
#include "divisorclasses/class_screens.h"

#include <gtest/gtest.h>

#include "divisorclasses/session_test_support.h"
#include "kit/keys.h"
#include "kit/test_screen.h"
#include "platform/test_console.h"

namespace divisorclasses {
namespace {

using kit::testing::ExpectCells;
using platform::TestConsole;
using testing::Classified;

constexpr int kTableBlue = 16;  // blue background

// Of the 99 numbers 25 are prime, giving 25.25 percent, and 4, 9, 25 and 49 are the four with
// three divisors, giving 4.04.
TEST(ClassTableScreen, TwoToHundredByClass) {
  TestConsole console;
  Session session = Classified(2, 100);
  console.Key(kit::kEsc);
  EXPECT_EQ(ClassTableScreen(session).key, kit::kEsc);
  ExpectCells(console,
              {
                  {6, 2, "Intervall [ 2...100 ]"},
                  {34, 2, "│ 10  TeilerKlassen nach Klassen sortiert"},
                  {3, 5, "  Kl │ Anz │ Proz  ", 7 * 16 + 14},
                  {3, 7, "    2│   25│25.25% ", kTableBlue + 14},
                  {8, 7, "│", kTableBlue + 7},
                  {9, 7, "   25", kTableBlue + 11},
                  {15, 7, "25.25", kTableBlue + 15},
                  {3, 8, "    3│    4│ 4.04% "},
                  {4, 23, " Höchste: T#12 = {    60    72    84    90    96} ", 2 * 16 + 15},
                  {10, 25, "▌ S_ortier n. Anz ▐", 16 + 9},
                  {12, 25, "S", 16 + 14},
                  {30, 25, "▌ K_lasse wählen  ▐"},
                  {32, 25, "K", 5 * 16 + 14},
                  {50, 25, "▌ <─┘ Diagramm ▐ ▌ ESC ▐"},
              });
  // Ten classes in the first column; the second stays empty.
  ExpectCells(console, {{3, 16, "   12│    5│ 5.05% "}, {22, 7, "                   "}});
}

// Calling the screen twice stands in for the caller's loop: the first call draws by count and
// switches the mode on s, the second draws by class.
TEST(ClassTableScreen, TheWholeRangeInBothOrders) {
  TestConsole console;
  Session session = Classified(2, 99999);
  session.sortMode = kSortByCount;
  console.Type("s").Key(kit::kEsc);
  EXPECT_EQ(ClassTableScreen(session).key, 'S');
  EXPECT_EQ(session.sortMode, kSortByClass);
  ExpectCells(console, {{34, 2, "│ 59  TeilerKlassen nach Anzahl sortiert"},
                        {3, 7, "    4│23327│23.33% "},
                        {3, 8, "    8│22181│22.18% "},
                        {3, 9, "   16│10728│10.73% "},
                        {4, 23, " Höchste: T#128 = { 83160 98280} "},
                        {10, 25, "▌ S_ortier n. Kl  ▐"}});
  EXPECT_EQ(ClassTableScreen(session).key, kit::kEsc);
  // 59 classes fill three columns and 14 rows of the fourth, so class 128 is on row 20 and row 21
  // stays blank.
  ExpectCells(console, {{34, 2, "│ 59  TeilerKlassen nach Klassen sortiert"},
                        {3, 7, "    2│ 9592│ 9.59% "},
                        {3, 8, "    3│   65│ 0.07% "},
                        {22, 7, "   17│    1│ 0.00% "},
                        {60, 20, "  128│    2│ 0.00% "},
                        {60, 21, "                   "}});
}

TEST(ClassTableScreen, ATopListOfTenFitsItsLine) {
  // 5040 has 60 divisors, so starting just above it leaves 48 as the highest, and 6240 is the
  // tenth number to reach it.
  const Session& session = Classified(5041, 6240);
  const std::string line = TopListLine(session.counts);
  EXPECT_EQ(line, " Höchste: T#48 = { 5280 5400 5460 5544 5760 5880 5940 6048 6120 6240} ");
  // From column 3 of the 78-column window.
  EXPECT_LE(2 + platform::CountCodePoints(line), 78u);
}

TEST(ClassTableScreen, AShareOfAllTheIntervalKeepsTheRowWidth) {
  TestConsole console;
  Session session = Classified(14, 15);  // 14 and 15 both have 4 divisors
  console.Key(kit::kEsc);
  ClassTableScreen(session);
  ExpectCells(console, {{3, 7, "    4│    2│100.0% "}, {3, 8, "                   "}});
}

TEST(ClassTableScreen, TheClassFieldTakesTwoToOneHundredTwentyNine) {
  TestConsole console;
  Session session = Classified(2, 100);
  // Esc in the field gives the buttons back; 130 and 1 are read again.
  console.Type("k").Key(kit::kEsc).Type("K130").Key(kit::kEnter).Type("1").Key(kit::kEnter);
  console.Type("129").Key(kit::kEnter);
  std::string fieldRow;
  console.OnKeyRead([&](TestConsole& t) {
    // One key read means K has been taken and the field is waiting for its first digit.
    if (t.KeysRead() == 1) fieldRow = t.Text(30, 25, 17);
  });
  const ScreenChoice choice = ClassTableScreen(session);
  EXPECT_EQ(choice.key, 'K');
  // 129 has no members in 2..100, yet the screen returns it: it checks the range, and FindClass
  // the existence.
  EXPECT_EQ(choice.classNumber, 129);
  EXPECT_EQ(fieldRow, "Klasse eingeben: ");
  EXPECT_EQ(console.Attr(30, 25), 7 * 16 + 15);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(FindClass, AnEmptyClassIsReportedAndGivesNothing) {
  TestConsole console;
  const Session& session = Classified(2, 100);
  EXPECT_EQ(FindClass(session, 3), 4);
  // No key was read, so no warning came up for a class that exists.
  EXPECT_EQ(console.KeysRead(), 0);
  // The box ignores x and closes on Esc.
  console.Type("x").Key(kit::kEsc);
  EXPECT_EQ(FindClass(session, 129), 0);
  EXPECT_EQ(console.KeysLeft(), 0u);
  ExpectCells(console, {{26, 12, " Klasse existiert nicht !! ", 4 * 16 + 14}});
  EXPECT_EQ(console.screen().window().right, 80);
}

TEST(TopClassesChart, TheTenLargestClassesOfTheWholeRange) {
  TestConsole console;
  Session session = Classified(2, 99999);
  console.Key(kit::kEnter);
  EXPECT_EQ(TopClassesChart(session).key, kit::kEnter);
  EXPECT_EQ(session.background, 1);
  // With ten bars the step is 6 columns, 5 for the bar and 1 for the line beside it, so the labels
  // and percentages repeat every 6 columns.
  ExpectCells(
      console,
      {
          {34, 2, "│     Die  Top - 10  der TeilerKlassen  "},
          // Bars of 5 columns from column 11 of the window, base row 16.
          {6, 7, " 30% ┼"},
          {8, 19, "0% ┼▀▀▀▀▀┼"},
          {11, 19, "┼", 7 * 16 + 0},
          {12, 19, "▀", 7 * 16 + 10},
          {12, 20, "T#4   T#8   T#16  T#12  T#2   T#24  T#6   T#32  T#20  T#48 ", 127},
          {6, 21, "     ", 127},
          {11, 21, " 23.3% 22.2% 10.7% 10.0%  9.6%  6.0%  5.6%  2.7%  1.6%  1.4%  ", 5 * 16 + 14},
          {30, 25, "▌ K_lasse wählen  ▐ ▌ <─┘ Tabelle  ▐ ▌ ESC ▐"},
      });
}

TEST(TopClassesChart, FewClassesGetWideBars) {
  TestConsole console;
  // The nine numbers split into 4, 3 and 2 for the classes 2, 4 and 3, hence 4 / 9 = 44.4 percent
  // for the first bar.
  Session session = Classified(2, 10);
  console.Type("s").Key(kit::kEsc);  // no sorting here
  EXPECT_EQ(TopClassesChart(session).key, kit::kEsc);
  // Three classes: bars of 12 columns from column 8 of the window.
  ExpectCells(console, {{34, 2, "│     Die  Top - 3  der TeilerKlassen  "},
                        {5, 19, "0% ┼▀▀▀▀▀▀▀▀▀▀▀▀┼"},
                        {16, 20, "T#2          T#4          T#3 "},
                        {15, 21, " 44.4%        33.3%"}});
}

}  // namespace
}  // namespace divisorclasses
