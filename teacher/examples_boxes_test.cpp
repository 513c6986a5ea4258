/*
 * Draws the addition and the subtraction box on a TestConsole and compares them row by row with
 * texts placed at panel columns. BoxText turns panel positions into screen positions for reading,
 * while Row builds the expected text in panel columns, so the two must cover the same 66 columns.
 * The frame, the colours and the window left behind are checked at single points.
 */
#include "teacher/examples_boxes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/test_console.h"
#include "teacher/test_rows.h"

namespace teacher {
namespace {

using platform::Repeated;
using platform::TestConsole;
using teacher::testing::ExpectedRow;

// Box position (6, 8): panel column c is screen column c + 5, panel row r screen row r + 7.
std::string BoxText(const TestConsole& console, int column, int row, int count) {
  return console.Text(column + 5, row + 7, count);
}

// One row of the box: texts at panel columns, compared over panel columns 3..68.
std::string Row(std::initializer_list<std::pair<int, std::string>> texts) {
  // Columns 3 to 68 lie just inside the frame, whose sides stand at 2 and 69. Gaps between the
  // texts are expected to be blank, so misplaced characters fail as well.
  ExpectedRow row(3, 66);
  for (const auto& [column, text] : texts) row.Put(column, text);
  return row.Text();
}

TEST(ExamplesBoxes, AdditionBoxShowsThreeWorkedSums) {
  TestConsole console;
  AdditionExamplesBox();
  // The title starts at panel column 24: one blank, the corner and 21 frame characters come before
  // it.
  EXPECT_EQ(console.Text(6, 8, 70),
            " ┌" + Repeated("─", 21) + "<  B e i s p i e l e  >" + Repeated("─", 22) + "┐ ");
  // The sums differ in height and share rows, so the result 890 stands beside the rule of the
  // second sum and the last summand of the third.
  const std::string expected[] = {
      Row({{7, "2 Summanden"}, {29, "3  Summanden"}, {51, "4  Summanden"}}),
      Row({{7, "3 Stellen"}, {29, "4  Stellen"}, {51, "5  Stellen"}}),
      Row({}),
      Row({{7, "   6  9  7"}, {26, "   3  2  9  4"}, {48, "      2  9  5  0"}}),
      Row({{7, "+  1  9  3"}, {26, "   8  2  4  9"}, {48, "         6  6  9"}}),
      Row({{7, Repeated("─", 10)}, {26, "+  6  7  9  9"}, {48, "   1  7  8  1  4"}}),
      Row({{7, "   8  9  0"}, {26, Repeated("─", 13)}, {48, "+  3  8  8  0  7"}}),
      Row({{26, "1  8  3  4  2"}, {48, Repeated("─", 16)}}),
      Row({{48, "   6  0  2  4  0"}}),
  };
  for (int i = 0; i < 9; ++i) EXPECT_EQ(BoxText(console, 3, 3 + i, 66), expected[i]) << i;
  // Screen (12, 10) is panel (7, 3), the start of the first heading.
  EXPECT_EQ(console.Attr(12, 10), 0x3E);  // the headings in yellow
  // Panel (7, 6) holds a leading blank of the first sum, which carries the colour like a digit.
  EXPECT_EQ(console.Attr(12, 13), 0x3F);  // the sums in white
  EXPECT_EQ(BoxText(console, 2, 13, 1), "└");
  // A width of 80 shows that the panel is no longer the window.
  EXPECT_EQ(console.screen().window().width(), 80);
}

// Unlike the addition box, where the sign stands on the last summand alone, each subtrahend row
// here begins with a minus.
TEST(ExamplesBoxes, SubtractionBoxGivesEachSubtrahendItsSign) {
  TestConsole console;
  SubtractionExamplesBox();
  const std::string expected[] = {
      Row({{7, "1  Subtrahend"}, {24, "2  Subtrahenden"}, {46, "3  Subtrahenden"}}),
      Row({{7, "3  Stellen"}, {24, "5  Stellen"}, {46, "6  Stellen"}}),
      Row({}),
      Row({{7, "   3  5  2"}, {24, "   7  4  4  2  5"}, {46, "   8  3  3  1  9  1"}}),
      Row({{7, "-  2  6  9"}, {24, "-  3  5  7  4  3"}, {46, "-  1  0  2  8  2  5"}}),
      Row({{7, Repeated("─", 10)}, {24, "-     2  8  6  1"}, {46, "-  2  7  1  9  5  4"}}),
      Row({{7, "      8  3"}, {24, Repeated("─", 16)}, {46, "-     9  5  4  3  2"}}),
      Row({{24, "   3  5  8  2  1"}, {46, Repeated("─", 19)}}),
      Row({{46, "   3  6  2  9  8  0"}}),
  };
  // Index i stands for panel row 3 + i; the empty row at i = 2 separates headings and sums.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(BoxText(console, 3, 3 + i, 66), expected[i]) << i;
  // Height 14: the bottom frame on panel row 14.
  EXPECT_EQ(BoxText(console, 2, 14, 1), "└");
  EXPECT_EQ(console.screen().window().height(), 25);
}

}  // namespace
}  // namespace teacher
