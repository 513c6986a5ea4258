/*
 * Checks the reading, the judging and the legend of written answers against a scripted console.
 * Keys are queued first, the function under test consumes them, and the returned text, the screen
 * and the cursor are then compared with fixed expectations.
 */
#include "arithmetic/written_answer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/keys.h"
#include "kit/test_screen.h"
#include "platform/test_console.h"

namespace arithmetic {
namespace {

using kit::kBackspace;
using kit::kEnter;
using kit::kEsc;
using kit::testing::Script;
using platform::TestConsole;

// The rows pin down the comparison from the left. "0098" for 890 is compared as 98: 9 against 8
// and 8 against 9 differ and one digit is missing, which makes 3.
TEST(CountMismatches, ComparesLeftAlignedAndCountsEveryMissingOrSurplusCharacter) {
  const struct {
    const char* name;
    const char* typed;  // as ReadAnswerDigits returns it
    const char* correct;
    int mismatches;
  } cases[] = {
      {"right", "0890", "890", 0},
      {"right, leading zeros typed", "0890", "890", 0},
      {"right, every place used", "18342", "18342", 0},
      {"one wrong digit", "0880", "890", 1},
      {"all digits wrong", "0123", "890", 3},
      {"the units missing: compared from the left", "0089", "890", 1},
      {"typed in reading order", "0098", "890", 3},
      {"surplus digit after a right prefix", "890", "89", 1},
      {"two surplus digits", "8900", "89", 2},
      {"surplus and a wrong digit", "0990", "89", 2},
      {"Enter only", "0000", "890", 3},
      {"Enter only, one-digit result", "000", "4", 1},
      {"one-digit result right", "004", "4", 0},
      {"zero entered for zero", "00", "0", 0},
  };
  for (const auto& c : cases) {
    // Names the row in a failure message, since all rows share one EXPECT.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CountMismatches(c.typed, c.correct), c.mismatches);
  }
}

// Keys go in from the units: "98" puts 9 at column 30 and 8 at column 27, which reads "089" with
// the empty high place filled.
TEST(ReadAnswerDigits, ReturnsEveryPlaceWithTheHighOnesAsZero) {
  const struct {
    const char* name;
    std::vector<int> keys;
    std::string text;
    // Three places at a pitch of 3 reach from column 30 down to 24, hence 7 characters.
    std::string shown;  // columns 24..30 of row 10 afterwards
  } cases[] = {
      {"units first, leftwards", Script({"098", kEnter}), "890", "8  9  0"},
      {"fewer digits than places", Script({"98", kEnter}), "089", "   8  9"},
      {"Enter only", Script({kEnter}), "000", "       "},
      {"Esc and other keys are ignored", Script({kEsc, "a", 0, 75, "7", kEnter}), "007", "      7"},
      {"Backspace takes back the last digit", Script({"12", kBackspace, "3", kEnter}), "031",
       "   3  1"},
      {"digits beyond the places are ignored", Script({"1234", kBackspace, "9", kEnter}), "921",
       "9  2  1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestConsole console;
    console.Keys(c.keys);
    EXPECT_EQ(ReadAnswerDigits(30, 10, 3), c.text);
    EXPECT_EQ(console.Text(24, 10, 7), c.shown);
    // Shows that the entry went on to the final Enter and did not stop at an ignored key such as
    // Esc.
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST(ReadAnswerDigits, CursorStepsOnePitchLeftAndStaysOnTheHighestPlace) {
  TestConsole console;
  console.Type("12").Key(kBackspace).Key(kEnter);
  std::vector<int> columns;
  console.OnKeyRead([&](TestConsole& t) { columns.push_back(t.screen().CursorColumn()); });
  EXPECT_EQ(ReadAnswerDigits(30, 10, 2), "01");
  // One column per key, taken before the key acts: the first digit moves the cursor from 30 to 27,
  // the second fills the highest place and leaves it there, and Backspace empties that place
  // without moving.
  EXPECT_EQ(columns, (std::vector<int>{30, 27, 27, 27}));
}

TEST(DrawCorrectionLegend, ExplainsTheEntryOnRowFive) {
  TestConsole console;
  DrawCorrectionLegend();
  EXPECT_EQ(console.Text(3, 5, 76),
            " Korrektur mit  [←]         ===>       Ende einer Zahlenreihe  m i t  <RET> ");
  EXPECT_EQ(console.Attr(3, 5), 30);
  // The bar is 76 columns wide, so starting at column 3 it ends at 78.
  EXPECT_EQ(console.Attr(78, 5), 30);
  // The bar must not leave its own attribute behind for text written later.
  EXPECT_EQ(console.screen().attribute(), 7);
}

}  // namespace
}  // namespace arithmetic
