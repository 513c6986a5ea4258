/*
 * Plays scripted keys into a test console and checks leftward entries by their value, the
 * characters on the screen and the cursor or marker column at the moment a key is read. Most tests
 * go through ReadDigitsLeftward, so the key loop and LeftwardDigits are tested together; the last
 * one drives the class directly. Keys are queued and hooks installed before the call, because the
 * entry runs to its end inside it.
 */
#include "teacher/leftward_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/keys.h"
#include "kit/test_screen.h"
#include "platform/cp437.h"
#include "platform/test_console.h"

namespace teacher {
namespace {

using kit::kBackspace;
using kit::kEnter;
using kit::kEsc;
using kit::testing::Script;
using platform::TestConsole;

TEST(ReadDigitsLeftward, KeysBuildTheValueFromTheUnitsLeftwards) {
  // With the units at column 30, three places stand at 24, 27 and 30. Typing 1, 2, 3 therefore
  // shows 3, 2, 1 from the left and gives 321, and two digits leave column 24 blank.
  const struct {
    const char* name;
    int maxDigits;
    std::vector<int> keys;
    int64_t value;
    std::string shown;  // columns 24..30 of row 10 afterwards
  } cases[] = {
      {"digits go leftwards", 3, Script({"123", kEnter}), 321, "3  2  1"},
      {"Enter before a digit is ignored", 3, Script({kEnter, "5", kEnter}), 5, "      5"},
      {"Backspace takes back the last digit", 3, Script({"12", kBackspace, "3", kEnter}), 31,
       "   3  1"},
      {"Backspace on nothing does nothing", 3, Script({kBackspace, "4", kEnter}), 4, "      4"},
      {"other keys are ignored", 3, Script({"a", 0, 75, "-", "8", kEnter}), 8, "      8"},
      // The third digit is ignored; Backspace then erases the second, the last typed.
      {"digits beyond the places are ignored", 2, Script({"123", kBackspace, "4", kEnter}), 41,
       "   4  1"},
      {"one place: Backspace erases it", 1, Script({"7", kBackspace, "9", kEnter}), 9, "      9"},
      {"Esc gives -1, also after digits", 3, Script({"12", kEsc}), kEntryEscaped, "   2  1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestConsole console;
    console.Keys(c.keys);
    EXPECT_EQ(ReadDigitsLeftward(30, 10, c.maxDigits, false, 0), c.value);
    EXPECT_EQ(console.Text(24, 10, 7), c.shown);
    // An entry that stopped too early would leave keys in the queue.
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST(ReadDigitsLeftward, CursorMovesOnePitchLeftAndStaysOnTheLastPlace) {
  TestConsole console;
  console.Type("12").Key(kBackspace).Key(kBackspace).Key(kEsc);
  std::vector<int> columns;
  // The hook sees the cursor before the key takes effect, so five keys give five columns and the
  // first is the starting place.
  console.OnKeyRead([&](TestConsole& t) { columns.push_back(t.screen().CursorColumn()); });
  ReadDigitsLeftward(30, 10, 2, false, 0);
  // 30, then 27 (the highest place), still 27 when both are typed, 27 after erasing the
  // second, 30 after erasing the first.
  EXPECT_EQ(columns, (std::vector<int>{30, 27, 27, 27, 30}));
}

TEST(ReadDigitsLeftward, MarkerFollowsTheCursorWhileMoreThanOnePlaceRemains) {
  TestConsole console;
  console.Type("123").Key(kBackspace).Key(kBackspace).Key(kEsc);
  std::vector<std::string> markerRows;
  // The text starts at column 20, so ten blanks before the triangle mean column 30, seven mean 27
  // and four mean 24.
  console.OnKeyRead([&](TestConsole& t) { markerRows.push_back(t.Text(20, 8, 14)); });
  ReadDigitsLeftward(30, 10, 4, false, 8);
  EXPECT_EQ(markerRows, (std::vector<std::string>{
                            "          ▼   ",  // units
                            "       ▼      ",  // tens
                            "    ▼         ",  // hundreds
                            "    ▼         ",  // one place left: the marker stays
                            "    ▼         ",  // back to two places: on the hundreds
                            "       ▼      ",
                        }));
  // After the last erasure three of the four places remain, which puts the marker at 30 - 3 = 27;
  // 14 is yellow on black.
  EXPECT_EQ(console.Attr(27, 8), 14);
}

TEST(ReadDigitsLeftward, LegendStandsOnTheBorderDuringTheEntry) {
  TestConsole console;
  // A colour other than the default shows whether the legend takes over the panel's attribute.
  console.screen().SetAttribute(31);
  console.Type("5").Key(kEnter);
  std::string duringEntry;
  int labelAttr = 0, inputAttr = 0;
  console.OnKeyRead([&](TestConsole& t) {
    // The labels are captured before the first key; later reads must not overwrite them.
    if (t.KeysRead() > 0) return;
    duringEntry = t.Text(13, 19, 54);
    labelAttr = t.Attr(13, 19);
    inputAttr = t.Attr(32, 19);
  });
  EXPECT_EQ(ReadDigitsLeftward(40, 10, 2, true, 0), 5);
  EXPECT_EQ(duringEntry, " [<─] = Löschen    [ Eingabe ... ]    [<┘] = Abschluß ");
  EXPECT_EQ(labelAttr, 31);  // the panel's own attribute
  EXPECT_EQ(inputAttr, 47);
  // The 56th column is still blank, so the redrawn border has exactly the default length of 55.
  EXPECT_EQ(console.Text(13, 19, 56), platform::Repeated("─", 55) + " ");
}

TEST(ReadDigitsLeftward, TenDigitsAreBuiltWithoutOverflow) {
  TestConsole console;
  // The 0 typed first becomes the units digit, and 9876543210 is beyond 32 bits.
  console.Type("0123456789").Key(kEnter);
  EXPECT_EQ(ReadDigitsLeftward(76, 10, 10, false, 0), 9876543210LL);
}

// The cursor never goes left of the window: only the places that fit are read.
TEST(ReadDigitsLeftward, PlacesStopAtTheWindowsLeftEdge) {
  TestConsole console;
  // At column 4 two places fit, so the 3 is ignored and the third Backspace finds nothing to
  // erase. The 4 and 5 then give 54.
  console.Type("123").Key(kBackspace).Key(kBackspace).Key(kBackspace).Type("45").Key(kEnter);
  std::vector<int> columns;
  console.OnKeyRead([&](TestConsole& t) { columns.push_back(t.screen().CursorColumn()); });
  EXPECT_EQ(ReadDigitsLeftward(4, 10, 3, false, 0), 54);
  for (int column : columns) EXPECT_GE(column, 1);
  EXPECT_EQ(console.Text(1, 10, 4), "5  4");
}

TEST(LeftwardDigits, TextFillsTheUntypedHighPlaces) {
  TestConsole console;
  LeftwardDigits entry(30, 10, 4);
  // The first digit is the units digit, so 9 and then 8 make 89 with two places open.
  entry.Type('9');
  entry.Type('8');
  EXPECT_EQ(entry.Text('0'), "0089");
  EXPECT_EQ(entry.Value(), 89);
  EXPECT_EQ(entry.typed(), 2);
  EXPECT_TRUE(entry.Erase());
  EXPECT_EQ(entry.Text(' '), "   9");
}

}  // namespace
}  // namespace teacher
