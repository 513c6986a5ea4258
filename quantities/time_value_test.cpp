/*
 * Tests the display and the typing of time values on a scripted test console. Shown values are
 * read back from the screen cells, and the input tests also record the field while keys are still
 * being read, because the returned minutes alone would not reveal a wrong separator, dash or
 * cursor position.
 */
#include "quantities/time_value.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/keys.h"
#include "platform/test_console.h"

namespace quantities {
namespace {

using platform::TestConsole;

TEST(ShowTimeValue, ClockTimesAndDurations) {
  const struct {
    bool isClockTime;
    int minutes;
    const char* shown;
  } cases[] = {
      {true, 11 * 60 + 20, "11.20  Uhr "},
      {true, 2 * 60 + 16, " 2.16  Uhr "},
      {true, 5, " 0.05  Uhr "},
      {false, 5 * 60 + 50, " 5:50  h "},
      {false, 23 * 60 + 30, "23:30  h "},
  };
  for (const auto& c : cases) {
    TestConsole console;
    platform::Screen().SetAttribute(15);
    ShowTimeValue(25, 8, c.isClockTime, c.minutes);
    const std::string shown = c.shown;
    // One cell more than the text is read, to show that nothing is written behind it.
    EXPECT_EQ(console.Text(25, 8, static_cast<int>(shown.size()) + 1), shown + " ");
    // Column 27 holds the separator, which is written again for durations and must keep the colour
    // set above.
    EXPECT_EQ(console.Attr(27, 8), 15);
  }
}

TEST(ReadTimeValue, FourDigitsSkippingTheSeparator) {
  const struct {
    const char* name;
    std::vector<int> keys;
    bool isClockTime;
    int minutes;
    const char* field;  // as it stands when Enter is read
  } cases[] = {
      {"clock time", {'1', '0', '1', '5', kit::kEnter}, true, 615, " 10.15 "},
      {"taken as typed", {'0', '9', '7', '5', kit::kEnter}, true, 615, " 09.75 "},
      {"duration", {'0', '3', '2', '9', kit::kEnter}, false, 209, " 03:29 "},
      // Enter with fewer digits, letters, a fifth digit and extended keys are ignored.
      {"ignored keys",
       {'1', kit::kEnter, 'x', 0, 72, '2', '3', '4', '5', '6', kit::kEnter},
       true,
       12 * 60 + 34,
       " 12.34 "},
      // Backspace steps back over the separator and puts the dash back.
      {"backspace",
       {'1', '2', '3', kit::kBackspace, kit::kBackspace, kit::kBackspace, kit::kBackspace, '2', '2',
        '4', '7', kit::kEnter},
       true,
       22 * 60 + 47,
       " 22.47 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestConsole console;
    console.Keys(c.keys);
    std::string atEnter;
    console.OnKeyRead([&](TestConsole& t) {
      // Each script ends with the Enter that is accepted, so one key left means the field is
      // complete and that Enter is about to be read.
      if (t.KeysLeft() == 1) atEnter = t.Text(44, 10, 7);
    });
    EXPECT_EQ(ReadTimeValue(44, 10, c.isClockTime), c.minutes);
    EXPECT_EQ(atEnter, c.field);
    EXPECT_EQ(console.Attr(44, 10), 112);  // reversed: black on light grey
    EXPECT_EQ(console.Attr(50, 10), 112);
    // The field's reversed colours must not carry over to later output.
    EXPECT_EQ(platform::Screen().attribute(), 7);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST(ReadTimeValue, FieldAndCursorWhileTyping) {
  TestConsole console;
  console.Keys({'1', '2', '3', kit::kBackspace, kit::kBackspace, kit::kBackspace});
  std::vector<std::string> fields;
  std::vector<int> cursorColumns;
  // Also called for the read past the script, so the last entry shows the end state.
  console.OnKeyRead([&](TestConsole& t) {
    fields.push_back(t.Text(24, 8, 7));
    cursorColumns.push_back(platform::Screen().CursorColumn());
  });
  // Without an Enter the input loop cannot finish; running out of script is what ends it, after
  // seven recorded states for six keys.
  EXPECT_THROW(ReadTimeValue(24, 8, false), platform::ScriptExhausted);
  const std::vector<std::string> expectedFields = {" --:-- ", " 1-:-- ", " 12:-- ", " 12:3- ",
                                                   " 12:-- ", " 1-:-- ", " --:-- "};
  // The separator is in column 27, so the cursor goes from 26 to 28 after the second digit and
  // from 28 back to 26 when that digit is deleted.
  const std::vector<int> expectedColumns = {25, 26, 28, 29, 28, 26, 25};
  EXPECT_EQ(fields, expectedFields);
  EXPECT_EQ(cursorColumns, expectedColumns);
}

}  // namespace
}  // namespace quantities
