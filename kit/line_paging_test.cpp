/*
 * Checks the paging arithmetic alone, with no screen or file. One table drives single key presses
 * from a given range, and a second test covers page counts and opening ranges.
 */
#include "kit/line_paging.h"

#include <gtest/gtest.h>

#include "kit/keys.h"

namespace kit {
namespace {

// Most rows use 45 lines, which is no multiple of 20, so the last view 26..45 overlaps the page
// before it. Rows with moved false repeat the range in after: a refused key must also leave it
// unchanged.
TEST(LinePaging, EachKeyMovesTheShownLinesOrLeavesThem) {
  const struct {
    const char* what;
    int lineCount;
    ShownLines before;
    int scanCode;
    bool moved;
    ShownLines after;
  } cases[] = {
      {"down a line", 45, {1, 20}, kScanDown, true, {2, 21}},
      {"down at the end", 45, {26, 45}, kScanDown, false, {26, 45}},
      {"up at the start", 45, {1, 20}, kScanUp, false, {1, 20}},
      {"up a line", 45, {3, 22}, kScanUp, true, {2, 21}},
      {"a page down", 45, {1, 20}, kScanPageDown, true, {21, 40}},
      {"the last page down stops at the end", 45, {21, 40}, kScanPageDown, true, {26, 45}},
      {"a page up", 45, {26, 45}, kScanPageUp, true, {6, 25}},
      {"the first page up stops at the start", 45, {6, 25}, kScanPageUp, true, {1, 20}},
      {"Pos1", 45, {17, 36}, kScanHome, true, {1, 20}},
      {"Ende", 45, {2, 21}, kScanEnd, true, {26, 45}},
      {"Ende with all lines shown", 12, {1, 12}, kScanEnd, false, {1, 12}},
      {"no paging key", 45, {2, 21}, kScanLeft, false, {2, 21}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShownLines shown = c.before;
    EXPECT_EQ(MoveShownLines(shown, c.lineCount, c.scanCode), c.moved);
    EXPECT_EQ(shown.first, c.after.first);
    EXPECT_EQ(shown.last, c.after.last);
  }
}

TEST(LinePaging, PagesAndTheFirstPage) {
  EXPECT_EQ(PagesFor(20), 1);
  EXPECT_EQ(PagesFor(21), 2);
  // 42 pages hold 840 lines; the other 16 need a 43rd.
  EXPECT_EQ(PagesFor(856), 43);
  // A short text ends the range at its own last line, not at 20.
  EXPECT_EQ(FirstPage(7).last, 7);
  EXPECT_EQ(FirstPage(856).last, 20);
}

}  // namespace
}  // namespace kit
