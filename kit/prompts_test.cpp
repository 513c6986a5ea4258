/*
 * Drives each prompt with a scripted key list and then compares the whole status row, the
 * attributes and the cursor. The screen is mostly filled with 'x' beforehand, so cells that a
 * prompt cleared can be told from those it left alone. Scripts mix in keys that must be ignored,
 * among them extended keys with the code of an accepted one, and a check for zero keys left shows
 * that the prompt read exactly up to the deciding key.
 */
#include "kit/prompts.h"

#include <gtest/gtest.h>

#include "kit/keys.h"
#include "kit/panels.h"
#include "kit/test_screen.h"
#include "kit/write.h"
#include "platform/test_console.h"

namespace kit {
namespace {

using platform::keys::Extended;
using testing::Script;

// Appends blanks until the text fills columns cells. The text must not be wider than that: a
// negative difference would turn into a huge length for the string.
std::string Padded(std::string text, int columns = 80) {
  // Status-line texts here are ASCII apart from "ä", which takes two bytes.
  int shown = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "ä" (0xC3 0xA4) counts as
  // one cell.
  for (unsigned char c : text) shown += (c & 0xC0) != 0x80;
  return text + std::string(columns - shown, ' ');
}

TEST(AskNewCalculation, WaitsForSpaceOrEsc) {
  const struct {
    std::vector<int> keys;
    char result;
  } cases[] = {{Script({kSpace}), kSpace},
               {Script({kEsc}), kEsc},
               {Script({"a", kEnter, Extended(kSpace), Extended(kEsc), kSpace}), kSpace}};
  for (const auto& c : cases) {
    platform::TestConsole console;
    testing::FillScreen(console.screen(), 'x');
    console.Keys(c.keys);
    EXPECT_EQ(AskNewCalculation(), c.result);
    EXPECT_EQ(console.KeysLeft(), 0u);
    EXPECT_EQ(console.Row(25), Padded(" N e u e  Berechnung mit . . . <LEER>"));
    EXPECT_EQ(console.Attr(1, 25), 15);
    EXPECT_EQ(console.Attr(37, 25), 15);
    // The text ends in column 37; from there on the cleared cells have the normal attribute.
    EXPECT_EQ(console.Attr(38, 25), 7);
    EXPECT_EQ(console.Text(65, 2, 13), "<ESC>= Zurück");
    EXPECT_EQ(console.Attr(65, 2), 15);
  }
}

class PageBreakPromptTest : public ::testing::Test {
 protected:
  // The fixture gives each test a new console, so cursor, keys and cells start afresh.
  void SetUp() override { testing::FillScreen(console.screen(), 'x'); }
  platform::TestConsole console;
};

TEST_F(PageBreakPromptTest, NothingHappensBeforeTheLimit) {
  // In turn: exactly on the limit column, a row too early, far left on the right row, and a row
  // too late. No keys are scripted, so the prompt must return without reading.
  const struct { int column, row; } cursors[] = {{70, 22}, {71, 21}, {1, 22}, {80, 23}};
  for (const auto& cursor : cursors) {
    console.screen().MoveCursor(cursor.column, cursor.row);
    EXPECT_EQ(PageBreakPrompt(70, 22, 3, 5), PageBreak::kNotYet);
    EXPECT_EQ(console.KeysRead(), 0);
    EXPECT_EQ(console.Row(25), std::string(80, 'x'));
  }
}

TEST_F(PageBreakPromptTest, EscAborts) {
  console.Keys(Script({"a", Extended(kSpace), kEsc}));
  console.screen().MoveCursor(71, 22);
  EXPECT_EQ(PageBreakPrompt(70, 22, 3, 5), PageBreak::kAborted);
  // The question is 75 cells wide and does not clear behind itself, so five of the filled cells
  // remain.
  EXPECT_EQ(console.Row(25),
            " <LEER>=  F o r t s e t z u n g                       <ESC>=  A b b r u c h" +
                std::string(5, 'x'));
  // After Esc the page stays readable: the listing area is not cleared.
  EXPECT_EQ(console.Text(2, 5, 1), "x");
}

TEST_F(PageBreakPromptTest, SpaceClearsTheListingAreaAndGoesOn) {
  console.Keys(Script({kSpace}));
  console.screen().MoveCursor(75, 22);
  EXPECT_EQ(PageBreakPrompt(70, 22, 3, 5), PageBreak::kGoOn);
  EXPECT_EQ(console.Row(25), Padded(" I c h   r e c h n e  . . ."));
  EXPECT_EQ(console.Row(4), std::string(80, 'x'));
  // 77 cells are cleared from column 2, which leaves columns 1, 79 and 80 filled.
  for (int row = 5; row <= 23; ++row)
    EXPECT_EQ(console.Row(row), "x" + std::string(77, ' ') + "xx") << row;
  EXPECT_EQ(console.Row(24), std::string(80, 'x'));
  EXPECT_EQ(console.screen().CursorScreenColumn(), 3);
  EXPECT_EQ(console.screen().CursorScreenRow(), 5);
}

TEST(AskGrading, EndsOnlyOnEnterOrEsc) {
  const struct {
    const char* name;
    std::vector<int> keys;
    char result;
    const char* shown;
  } cases[] = {
      {"EnterKeepsJ", Script({kEnter}), 'J', "J"},
      {"NThenEnter", Script({"N", kEnter}), 'N', "N"},
      {"LowerCaseN", Script({"n", kEnter}), 'N', "N"},
      {"NThenJ", Script({"N", "j", kEnter}), 'J', "J"},
      {"Esc", Script({kEsc}), kEsc, "J"},
      {"EscAfterN", Script({"N", kEsc}), kEsc, "N"},
      {"OtherAndExtendedKeysIgnored",
       Script({"x", kSpace, Extended('N'), Extended(kEnter), kEnter}), 'J', "J"},
  };
  for (const auto& c : cases) {
    platform::TestConsole console;
    console.Keys(c.keys);
    EXPECT_EQ(AskGrading(5, 8), c.result) << c.name;
    EXPECT_EQ(console.KeysLeft(), 0u) << c.name;
    // 17 cells of question, the answer in column 22 and one cell behind it. The last one must be
    // blank: "N" and then "j" has to give "J ", not "NJ".
    EXPECT_EQ(console.Text(5, 8, 19), std::string("Benotung (J/N):  ") + c.shown + " ") << c.name;
    EXPECT_EQ(console.Attr(22, 8), 11) << c.name;
  }
}

TEST(AskGrading, PromptAndAnswerCell) {
  platform::TestConsole console;
  // A blue background that the prompt has to keep, as it changes only the foreground: 0x1F is
  // white on it, 0x1B light cyan.
  console.screen().SetAttribute(0x10);
  console.Keys(Script({"N"}));
  int cursorColumnAtRead = 0;
  console.OnKeyRead(
      [&](platform::TestConsole& c) { cursorColumnAtRead = c.screen().CursorScreenColumn(); });
  // Running out of keys throws, which leaves the screen as it stands in the middle of the
  // question.
  EXPECT_THROW(AskGrading(5, 8), platform::ScriptExhausted);  // "N" does not end it
  EXPECT_EQ(console.Row(25), Padded("W e i t e r   m i t  . . .  <RET>"));
  EXPECT_EQ(console.Attr(1, 25), 0x1F);
  EXPECT_EQ(console.Attr(80, 25), 0x1F);
  EXPECT_EQ(console.Attr(5, 8), 0x1F);
  EXPECT_EQ(console.Attr(22, 8), 0x1B);
  EXPECT_EQ(console.Text(22, 8, 1), "N");
  EXPECT_EQ(cursorColumnAtRead, 22);
}

TEST(ChoosePrompt, OneTextForEveryChoice) {
  EXPECT_EQ(kChoosePrompt, "B i t t e   w ä h l e n  . . .");
  // The three blanks between the words do not end the cut, because no dot follows them; the two
  // blanks before the first dot do.
  EXPECT_EQ(kChooseWords, "B i t t e   w ä h l e n");
}

TEST(WaitKeyInSet, UpperCasedKeyFromTheSet) {
  const struct {
    std::vector<int> keys;
    char key;
  } cases[] = {{Script({"x", "a"}), 'A'},
               {Script({Extended('B'), "q"}), 'Q'},
               {Script({"1", kEsc}), kEsc},
               {Script({"B"}), 'B'}};
  for (const auto& c : cases) {
    platform::TestConsole console;
    testing::FillScreen(console.screen(), 'x');
    // A small window away from the corner: the prompt reaches row 25 of the screen only if it
    // switches to the full screen first, and it leaves that window set.
    SetWindow(10, 10, 20, 5);
    console.Keys(c.keys);
    // Esc is accepted only because it is in the set; the prompt gives it no special treatment.
    EXPECT_EQ(WaitKeyInSet("ABQ\x1b"), c.key);
    EXPECT_EQ(console.KeysLeft(), 0u);
    // The prompt and its trailing blank take 31 cells; the other 49 are not cleared.
    EXPECT_EQ(console.Row(25), "B i t t e   w ä h l e n  . . . " + std::string(49, 'x'));
    EXPECT_EQ(console.Attr(1, 25), 7);
    EXPECT_EQ(console.screen().window().width(), 80);
  }
}

}  // namespace
}  // namespace kit
