/*
 * Drives the text screen with writes, cursor moves and window changes, then inspects its cells,
 * attributes and cursor. Each case starts from a fresh ScreenModel with a full-screen window,
 * attribute 7 and the cursor at (1,1). MoveCursor counts from the window's corner while At,
 * RowText and Cells take screen positions, so the expected numbers shift once a window is set.
 */
#include "platform/screen_model.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace platform {
namespace {

// Returns the raw codes, not UTF-8, so it compares directly only with ASCII text. At checks no
// bounds: column + count - 1 must not exceed 80.
std::string Cells(const ScreenModel& s, int column, int row, int count) {
  std::string out;
  for (int c = column; c < column + count; ++c) out.push_back(static_cast<char>(s.At(c, row).code));
  return out;
}

TEST(ScreenModel, WritesAtCursorWithCurrentAttribute) {
  ScreenModel s;
  s.SetAttribute(30);
  s.MoveCursor(3, 2);
  s.Write("ab");
  EXPECT_EQ(Cells(s, 3, 2, 2), "ab");
  EXPECT_EQ(s.At(3, 2).attr, 30);
  EXPECT_EQ(s.CursorColumn(), 5);
  EXPECT_EQ(s.CursorRow(), 2);
}

TEST(ScreenModel, WrapsAtWindowEdgeAndScrollsAtItsBottom) {
  ScreenModel s;
  s.SetWindow(10, 5, 12, 6);  // 3 columns, 2 rows
  // "abc" fills row 5 and wraps, and "de" leaves the cursor on the last free cell of row 6.
  s.Write("abcde");
  EXPECT_EQ(Cells(s, 10, 5, 3), "abc");
  EXPECT_EQ(Cells(s, 10, 6, 3), "de ");
  // Writing the window's last cell scrolls it: the cursor is on a fresh bottom row.
  s.Write("f");
  EXPECT_EQ(Cells(s, 10, 5, 3), "def");
  EXPECT_EQ(Cells(s, 10, 6, 3), "   ");
  EXPECT_EQ(s.CursorColumn(), 1);
  EXPECT_EQ(s.CursorRow(), 2);
  EXPECT_EQ(Cells(s, 9, 5, 1), " ");  // outside the window untouched
}

TEST(ScreenModel, BottomRightCellOfFullScreenScrolls) {
  ScreenModel s;
  s.MoveCursor(1, 1);
  s.Write("top");
  s.MoveCursor(80, 25);
  s.Write("X");
  // Writing the X scrolled the full screen: "top" left row 1 and the X moved from row 25 to 24.
  EXPECT_EQ(Cells(s, 1, 1, 3), "   ");
  EXPECT_EQ(Cells(s, 80, 24, 1), "X");
}

TEST(ScreenModel, ControlCharacters) {
  ScreenModel s;
  s.SetWindow(5, 5, 20, 10);
  s.MoveCursor(1, 1);
  s.Put(8);  // backspace does not wrap back
  EXPECT_EQ(s.CursorColumn(), 1);
  s.Write("abc");
  // Backspace only moves the cursor, from 4 to 3. It erases nothing, so "abc" is still there
  // further down.
  s.Put(8);
  EXPECT_EQ(s.CursorColumn(), 3);
  s.Put(10);  // line feed keeps the column
  EXPECT_EQ(s.CursorColumn(), 3);
  EXPECT_EQ(s.CursorRow(), 2);
  s.Put(13);
  EXPECT_EQ(s.CursorColumn(), 1);
  s.Put(7);
  EXPECT_EQ(s.TakeBells(), 1);
  EXPECT_EQ(s.TakeBells(), 0);
  EXPECT_EQ(Cells(s, 5, 5, 3), "abc");
  // Other codes below 32 are characters.
  s.Put(16);
  EXPECT_EQ(s.At(5, 6).code, 16);
}

TEST(ScreenModel, TextGivenAsGlyphsDrawsThemAndOnlyControlCharactersAct) {
  ScreenModel s;
  s.MoveCursor(3, 2);
  s.Write("•◘◙♪");  // the glyphs of codes 7, 8, 10 and 13
  EXPECT_EQ(s.TakeBells(), 0);
  EXPECT_EQ(s.At(3, 2).code, 7);
  EXPECT_EQ(s.At(4, 2).code, 8);
  EXPECT_EQ(s.At(5, 2).code, 10);
  EXPECT_EQ(s.At(6, 2).code, 13);
  EXPECT_EQ(s.CursorColumn(), 7);
  EXPECT_EQ(s.CursorRow(), 2);

  // From column 7, "ab" is written, the backspace returns to column 8 and "c" replaces "b". The
  // carriage return and line feed then put "d" at the start of row 3.
  s.Write("ab\bc\a\r\nd");  // the control characters themselves
  EXPECT_EQ(s.TakeBells(), 1);
  // substr counts bytes: two spaces, four glyphs of three bytes each and "ac" make 16.
  EXPECT_EQ(s.RowText(2).substr(0, 16), "  •◘◙♪ac");
  EXPECT_EQ(s.At(1, 3).code, 'd');
}

TEST(ScreenModel, TextWithACharacterOffTheCodePageWritesNothing) {
  ScreenModel s;
  EXPECT_THROW(s.Write("ab€"), NoCp437Code);
  // "ab" could be shown on its own, so a blank cell here proves that the whole text is converted
  // before the first write.
  EXPECT_EQ(s.At(1, 1).code, ' ');
  EXPECT_EQ(s.CursorColumn(), 1);
}

TEST(ScreenModel, CursorIsWindowRelativeAndOutsidePositionsAreIgnored) {
  ScreenModel s;
  s.SetWindow(10, 5, 30, 10);
  s.MoveCursor(3, 2);
  // The window's corner is (10,5), so (3,2) lies at screen column 10 + 3 - 1 = 12 and row 5 + 2 -
  // 1 = 6.
  EXPECT_EQ(s.CursorScreenColumn(), 12);
  EXPECT_EQ(s.CursorScreenRow(), 6);
  // The window is 21 columns wide and 6 rows high, so 22, 0 and 7 each lie just outside.
  s.MoveCursor(22, 1);
  s.MoveCursor(0, 1);
  s.MoveCursor(1, 7);
  EXPECT_EQ(s.CursorColumn(), 3);
  EXPECT_EQ(s.CursorRow(), 2);
}

TEST(ScreenModel, ClearingUsesCurrentAttributeInsideWindowOnly) {
  ScreenModel s;
  s.Write("x");
  s.SetWindow(2, 2, 4, 3);
  s.SetAttribute(0x17);
  s.ClearWindow();
  EXPECT_EQ(s.At(2, 2).attr, 0x17);
  EXPECT_EQ(s.At(4, 3).attr, 0x17);
  EXPECT_EQ(s.At(5, 3).attr, 7);
  EXPECT_EQ(s.At(1, 1).code, 'x');
  // This is screen position (3,2). Clearing from there must change columns 3 and 4 only, leaving
  // column 2 before the cursor and column 5 beyond the window.
  s.MoveCursor(2, 1);
  s.SetAttribute(0x20);
  s.ClearToEndOfRow();
  EXPECT_EQ(s.At(2, 2).attr, 0x17);
  EXPECT_EQ(s.At(3, 2).attr, 0x20);
  EXPECT_EQ(s.At(4, 2).attr, 0x20);
  EXPECT_EQ(s.At(5, 2).attr, 7);
}

TEST(ScreenModel, InsertRowMovesWindowRowsDown) {
  ScreenModel s;
  for (int row = 1; row <= 3; ++row) {
    s.MoveCursor(1, row);
    s.Put(static_cast<uint8_t>('0' + row));
  }
  // With the window cut to three rows, the inserted row pushes the '3' out instead of moving it to
  // row 4.
  s.SetWindow(1, 1, 80, 3);
  s.MoveCursor(1, 2);
  s.InsertRow();
  EXPECT_EQ(s.At(1, 1).code, '1');
  EXPECT_EQ(s.At(1, 2).code, ' ');
  EXPECT_EQ(s.At(1, 3).code, '2');
}

TEST(ScreenModel, ScrollWindowUpMovesOnlyTheWindowsRows) {
  const struct {
    int rows;
    const char* expected;  // column 2 of screen rows 1..6 after the scroll
  } cases[] = {
      {0, "123456"}, {1, "134 56"}, {2, "14  56"}, {3, "1   56"}, {9, "1   56"}, {-1, "123456"},
  };
  for (const auto& c : cases) {
    ScreenModel s;
    for (int row = 1; row <= 6; ++row) {
      s.MoveCursor(1, row);
      s.Write("x" + std::to_string(row));
    }
    // The window covers the digits of rows 2 to 4. The 'x' in column 1 and rows 1, 5 and 6 stay
    // outside. A scroll by 1 thus turns "234" into "34 ", and 9 acts like the height, 3.
    s.SetWindow(2, 2, 79, 4);
    s.MoveCursor(3, 2);
    s.SetAttribute(0x1F);
    s.ScrollWindowUp(c.rows);
    std::string column;
    for (int row = 1; row <= 6; ++row) column += static_cast<char>(s.At(2, row).code);
    EXPECT_EQ(column, c.expected) << c.rows;
    EXPECT_EQ(s.At(1, 3).code, 'x') << "column 1 lies outside the window";
    EXPECT_EQ(s.CursorColumn(), 3);
    EXPECT_EQ(s.CursorRow(), 2);
    // Counts of 0 and -1 do nothing, so no blank row in the new attribute comes in.
    if (c.rows > 0) {
      EXPECT_EQ(s.At(2, 4).attr, 0x1F);
    }
  }
}

TEST(ScreenModel, ColourSetting) {
  const struct {
    int startAttr;
    bool foreground;
    int colour;
    int expected;
  } cases[] = {
      {0x17, true, 14, 0x1E}, {0x97, true, 14, 0x1E}, {0x17, true, 143, 0x9F},
      {0x17, true, 20, 0x94}, {0x1E, false, 4, 0x4E}, {0x9E, false, 13, 0xDE},
  };
  // Foreground 14 on 0x97 clears the blinking and gives 0x1E. Colour 20 is above 15, so it sets
  // foreground 4 with blinking, 0x94.
  for (const auto& c : cases) {
    ScreenModel s;
    s.SetAttribute(static_cast<uint8_t>(c.startAttr));
    if (c.foreground)
      s.SetForeground(c.colour);
    else
      s.SetBackground(c.colour);
    EXPECT_EQ(s.attribute(), c.expected) << c.startAttr << " " << c.colour;
  }
}

TEST(ScreenModel, RowTextShowsGlyphs) {
  ScreenModel s;
  s.Write("═►ä");
  // The three glyphs take 3 + 3 + 2 = 8 bytes in UTF-8.
  EXPECT_EQ(s.RowText(1).substr(0, 8), "═►ä");
}

}  // namespace
}  // namespace platform
