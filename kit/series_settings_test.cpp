/*
 * Tests the settings line first from given row texts, then from what a callback draws on a test
 * console, where the screen must also come out unchanged.
 */
#include "kit/series_settings.h"

#include <gtest/gtest.h>

#include "kit/write.h"
#include "platform/test_console.h"

namespace kit {
namespace {

TEST(SettingsLine, ClosesUpWhatTheEvaluationShows) {
  const struct {
    std::vector<std::string> rows;
    const char* line;
  } cases[] = {
      {{"  S t u f e  ( 2 )      "}, "Stufe (2)"},
      {{" Stufe   ( 12 )           ", " Glieder ( 4 )          "}, "Stufe (12), Glieder (4)"},
      {{" MaxPlus ( 50)         ", std::string(24, ' ')}, "MaxPlus (50)"},
      {{" MaxPlus (100)         ", " MaxMal  ( 10)          "}, "MaxPlus (100), MaxMal (10)"},
      {{" Stellen ( 3 x 2 )    "}, "Stellen (3 x 2)"},
      {{"7 Subtrah.   4 St.    "}, "7 Subtrah. 4 St."},
      {{"S t u f e  ( Ä )"}, "Stufe (Ä)"},
      {{"", "   "}, ""},
      {{}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SettingsLine(c.rows), c.line);
}

TEST(SettingsDrawnBy, ReadsWhatIsDrawnAndLeavesTheScreenAsItWas) {
  platform::TestConsole console;
  // Leaves text, cursor and attribute in a known state for the checks at the end. The text is in
  // row 4, where the callback draws too, so old characters would show up in the result if they
  // were read.
  Write(InlineAt(1, 4), "Schon da: S t u f e  ( 1 )", InlineAt(10, 20), InlineAttr(0x1E));
  const std::string before = console.Dump();
  const int attrBefore = console.Attr(1, 4);
  const std::string line = SettingsDrawnBy([] {
    Write(InlineAt(3, 4), InlineColour(11), "  S t u f e  ( ", 3, " )      ");
    Write(InlineAt(3, 5), " Glieder ( ", 5, " )");
  });
  EXPECT_EQ(line, "Stufe (3), Glieder (5)");
  EXPECT_EQ(console.Dump(), before);
  EXPECT_EQ(console.Attr(1, 4), attrBefore);
  EXPECT_EQ(console.screen().attribute(), 0x1E);
  EXPECT_EQ(console.screen().CursorColumn(), 10);
  // Row 4 still holds text, yet drawing nothing gives an empty line.
  EXPECT_EQ(SettingsDrawnBy([] {}), "");
}

}  // namespace
}  // namespace kit
