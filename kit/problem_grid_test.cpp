/*
 * Checks where the grid puts its problems, how it marks them and how it asks for a whole number,
 * against literal columns, rows and attribute bytes. The tables hold the expected values, so no
 * case repeats the grid's own arithmetic. Marks and questions are drawn on a scripted console,
 * which supplies the keys and gives back the written cells. Each table case builds its own grid
 * and, where it draws, its own console, so no cell or key reaches the next case.
 */
#include "kit/problem_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/keys.h"
#include "kit/test_screen.h"
#include "kit/write.h"
#include "platform/test_console.h"

namespace kit {
namespace {

using platform::TestConsole;
using testing::Script;

constexpr AnswerMarks kOkMarks{};
// The blanks inside the wrong mark's parts belong to the mark: they are written in its colour,
// which the checks of the first and last cell depend on.
constexpr AnswerMarks kRichtigMarks{25, "Richtig", 25, " f(", ") "};

TEST(ProblemGrid, PlacesFillAColumnThenStartTheNext) {
  const GridLayout threeOfEight{};                  // columns 4, 29, 54; rows 8..22
  const GridLayout twoOfEight{4, 39, 8, 22, 2};     // columns 4 and 43
  const GridLayout oneColumn{4, 0, 8, 22, 2};       // starts over at the top
  const GridLayout fourRowsApart{5, 37, 8, 22, 4};  // rows 8, 12, 16, 20
  const struct {
    GridLayout layout;
    int number, column, row;
    bool opensColumn;
  } cases[] = {
      {threeOfEight, 1, 4, 8, true},     {threeOfEight, 2, 4, 10, false},
      {threeOfEight, 8, 4, 22, false},   {threeOfEight, 9, 29, 8, true},
      {threeOfEight, 16, 29, 22, false}, {threeOfEight, 17, 54, 8, true},
      {threeOfEight, 24, 54, 22, false}, {twoOfEight, 9, 43, 8, true},
      {twoOfEight, 16, 43, 22, false},   {oneColumn, 9, 4, 8, true},
      {oneColumn, 12, 4, 14, false},     {fourRowsApart, 4, 5, 20, false},
      {fourRowsApart, 5, 42, 8, true},   {fourRowsApart, 8, 42, 20, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    const ProblemGrid grid(c.layout, kOkMarks);
    // Number 17 of the default layout, for example: rows 8 to 22 in steps of 2 hold 8 problems, so
    // two full columns lie before it and it opens the third at 4 + 2 * 25 = 54, row 8.
    EXPECT_EQ(grid.Place(c.number).column, c.column);
    EXPECT_EQ(grid.Place(c.number).row, c.row);
    EXPECT_EQ(grid.OpensColumn(c.number), c.opensColumn);
  }
  // Rows 8, 12, 16 and 20: (22 - 8) / 4 + 1 = 4, since the next row, 24, would pass lastRow.
  EXPECT_EQ(ProblemGrid(fourRowsApart, kOkMarks).PerColumn(), 4);
}

TEST(ProblemGrid, MarksRightInLightGreenAndWrongWithTheValueInRedOnGrey) {
  const struct {
    AnswerMarks marks;
    bool right;
    std::string expected;
    // The problem's column plus the offset: 29 + 18 = 47 for "OK", 29 + 16 = 45 for its wrong
    // mark. A markRow of 1 turns row 10 into 11.
    int column, row;  // of the mark, for a problem at (29, 10)
    std::string text;
    int attr;
  } cases[] = {
      {kOkMarks, true, "56", 47, 10, "OK", 10},
      {kOkMarks, false, "56", 45, 10, "f(56)", 116},
      {kRichtigMarks, true, "8", 54, 10, "Richtig", 10},
      {kRichtigMarks, false, "108", 54, 10, " f(108) ", 116},
      {{20, "okay", 16, " f (", ") ", 1}, false, "12.5", 45, 11, " f (12.5) ", 116},
      {{20, "okay", 16, " f (", ") ", 1}, true, "12.5", 49, 11, "okay", 10},
      {{15, "ja", 15, " f ", ""}, false, "", 44, 10, " f ", 116},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TestConsole console;
    // Dots in an attribute that no mark uses: a mark that is too long or shifted by a cell shows
    // up beside the expected text.
    testing::FillScreen(console.screen(), '.', 0x17);
    const ProblemGrid grid({}, c.marks);
    grid.Mark({29, 10}, c.right, c.expected);
    // Bytes stand for cells here because these marks are plain ASCII; a mark with an umlaut would
    // need its characters counted instead.
    const int length = static_cast<int>(c.text.size());
    EXPECT_EQ(console.Text(c.column, c.row, length), c.text);
    EXPECT_EQ(console.Attr(c.column, c.row), c.attr);
    EXPECT_EQ(console.Attr(c.column + length - 1, c.row), c.attr);
    // Nothing else is written, and the problems' white on black is set for what follows.
    EXPECT_EQ(console.Text(c.column - 1, c.row, 1), ".");
    EXPECT_EQ(console.Text(c.column + length, c.row, 1), ".");
    EXPECT_EQ(console.screen().attribute(), 15);
  }
}

TEST(ProblemGrid, MarksANumberAsItsDecimalText) {
  TestConsole console;
  // A number does not convert to string_view, so this takes the long long overload. The mark
  // starts at 4 + 16 = 20.
  ProblemGrid({}, kOkMarks).Mark({4, 8}, false, -12);
  EXPECT_EQ(console.Text(20, 8, 6), "f(-12)");
}

TEST(ProblemGrid, AskSignedReadsAtTheCursorAndJudgesByValue) {
  const struct {
    const char* typed;
    int points;
    const char* mark;
    int markColumn;
  } cases[] = {
      {"56", 1, "OK", 22},
      {"056", 1, "OK", 22},  // leading zeros are harmless
      {"-56", 0, "f(56)", 20},
      {"57", 0, "f(56)", 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TestConsole console;
    console.Type(c.typed).Key(kEnter);
    int fieldColumn = 0, fieldRow = 0;
    console.OnKeyRead([&](TestConsole& t) {
      // KeysRead() is still 0 while the first key is being fetched, so this catches the cursor at
      // the start of the field, before any typing moves it.
      if (t.KeysRead() == 0) {
        fieldColumn = t.screen().CursorScreenColumn();
        fieldRow = t.screen().CursorScreenRow();
      }
    });
    const ProblemGrid grid({}, kOkMarks);
    Write(InlineAt(4, 8), " 7 *  8  =  ");
    const Points points = grid.AskSigned({4, 8}, 3, 56);
    EXPECT_EQ(points.earned, c.points);
    EXPECT_EQ(points.possible, 1);
    // The problem text fills 12 cells from column 4, so the field starts at 4 + 12 = 16.
    EXPECT_EQ(fieldColumn, 16);
    EXPECT_EQ(fieldRow, 8);
    EXPECT_EQ(console.Text(4, 8, 12), " 7 *  8  =  ");
    EXPECT_EQ(console.Text(c.markColumn, 8, static_cast<int>(std::string(c.mark).size())), c.mark);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

}  // namespace
}  // namespace kit
