/*
 * Writes to a screen model and checks which text LastScreenLines keeps of it.
 */
#include "platform/program_main.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(LastScreenLines, RowsAboveTheCursorWithoutTrailingBlanks) {
  ScreenModel screen;
  screen.MoveCursor(3, 1);
  screen.Write("Auf Wiedersehen  ");
  screen.MoveCursor(1, 2);
  screen.Write("═════►");
  screen.MoveCursor(1, 4);
  screen.PutGlyph(255);  // shows as a blank
  screen.MoveCursor(1, 5);
  screen.Write("below the cursor row");
  // Row 5 holds the cursor, so rows 1 to 4 count; the blank rows 3 and 4 become empty lines. The
  // two leading blanks of row 1 stay.
  screen.MoveCursor(10, 5);
  EXPECT_EQ(LastScreenLines(screen), "  Auf Wiedersehen\n═════►\n\n\n");
}

TEST(LastScreenLines, CursorOnTheFirstRowKeepsNothing) {
  ScreenModel screen;
  screen.Write("text");
  screen.MoveCursor(1, 1);
  EXPECT_EQ(LastScreenLines(screen), "");
}

}  // namespace
}  // namespace platform
