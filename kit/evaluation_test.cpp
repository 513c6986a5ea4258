/*
 * Checks the grading arithmetic on its own and then the screens built from it. The EvaluateSeries
 * tests run tables of points and times through penalty, grade and tendency, with values chosen at
 * the edges where a result changes. The screen tests draw on a fresh TestConsole and read back
 * text, attributes, pauses and window, with PanelRow building the expected panel lines.
 */
#include "kit/evaluation.h"

#include <gtest/gtest.h>

#include "kit/test_screen.h"
#include "platform/cp437.h"
#include "platform/test_console.h"

namespace kit {
namespace {

using platform::Repeated;

// One series and what it must yield; name is added to each failure message, since all cases share
// one loop.
struct GradeCase {
  const char* name;
  int maxPoints, points;
  double elapsed, allowance;
  int penalty, net, grade;
  const char* tendency;
};

constexpr const char* kPlus = "  ( plus )";
constexpr const char* kMinus = "  ( minus )";
constexpr const char* kNone = " ";

// The cases sit on both sides of each edge. With 86 points the value is (14 + 20) / 15 = 2.27, a
// plus; 85 gives 2.33 and 80 gives 2.67, both plain; 79 gives 2.73, a minus. NetNegative has 200 /
// 5 = 40 allowances for 10 points, so (40 - 10) / 5 = 6 points are lost and 2 - 6 = -4 remain.
TEST(EvaluateSeries, GradeBandsAndTendencies) {
  const GradeCase cases[] = {
      {"Perfect", 16, 16, 60, 5, 0, 16, 1, kNone},
      {"Overtime", 16, 14, 100, 5, 1, 13, 2, kNone},
      // Share of points 91 % .. 30 %: band edges and the plus/minus thirds.
      {"Band1Minus", 100, 91, 0, 5, 0, 91, 1, kMinus},
      {"NinetyPercentIsTwoPlus", 10, 9, 0, 5, 0, 9, 2, kPlus},
      {"Band2Plus", 100, 86, 0, 5, 0, 86, 2, kPlus},
      {"Band2Plain", 100, 85, 0, 5, 0, 85, 2, kNone},
      {"Band2PlainLow", 100, 80, 0, 5, 0, 80, 2, kNone},
      {"Band2Minus", 100, 79, 0, 5, 0, 79, 2, kMinus},
      {"Band2Lowest", 100, 76, 0, 5, 0, 76, 2, kMinus},
      {"Band3Top", 100, 75, 0, 5, 0, 75, 3, kPlus},
      {"Band3Plain", 100, 68, 0, 5, 0, 68, 3, kNone},
      {"Band3Lowest", 100, 61, 0, 5, 0, 61, 3, kMinus},
      {"Band4Top", 100, 60, 0, 5, 0, 60, 4, kPlus},
      {"Band4Lowest", 100, 46, 0, 5, 0, 46, 4, kMinus},
      {"Band5Top", 100, 45, 0, 5, 0, 45, 5, kPlus},
      {"Band5Lowest", 100, 31, 0, 5, 0, 31, 5, kMinus},
      {"ThirtyPercentIsSix", 100, 30, 0, 5, 0, 30, 6, kNone},
      {"NetZero", 10, 0, 0, 5, 0, 0, 6, kNone},
      {"NetNegative", 10, 2, 200, 5, 6, -4, 6, kNone},
      {"MorePointsThanPossibleStaysOne", 10, 12, 0, 5, 0, 12, 1, kPlus},
  };
  for (const GradeCase& c : cases) {
    Evaluation e = EvaluateSeries(c.maxPoints, c.points, c.elapsed, c.allowance);
    EXPECT_EQ(e.penalty, c.penalty) << c.name;
    EXPECT_EQ(e.net, c.net) << c.name;
    EXPECT_EQ(e.grade, c.grade) << c.name;
    // One side is a string_view, so this compares the characters and not the pointers.
    EXPECT_EQ(e.tendency, c.tendency) << c.name;
    // These bounds keep the whole part within 1..6, the range GradeName has names for.
    EXPECT_GE(e.gradeValue, 1.0) << c.name;
    EXPECT_LE(e.gradeValue, 6.5) << c.name;
  }
}

TEST(EvaluateSeries, GradeValue) {
  // Full points still give (0 + 20) / 15 = 4/3, not 1.0. The tolerance allows for rounding in the
  // division.
  EXPECT_NEAR(EvaluateSeries(16, 16, 60, 5).gradeValue, 4.0 / 3, 1e-12);
  // The 3 is 16 - 13: two points missed and one lost for overtime.
  EXPECT_NEAR(EvaluateSeries(16, 14, 100, 5).gradeValue, (100.0 * 3 / 16 + 20) / 15, 1e-12);
  // Exact comparison is fine here because 6.5 is assigned as a constant, not calculated.
  EXPECT_EQ(EvaluateSeries(100, 30, 0, 5).gradeValue, 6.5);
  EXPECT_EQ(EvaluateSeries(10, 0, 0, 5).gradeValue, 6.5);
}

TEST(EvaluateSeries, OvertimePenalty) {
  // Ten problems with 2 s each: the limit is 20 s; a point for every further 10 s.
  const struct {
    // 25 s are 12.5 allowances, and (12.5 - 10) / 5 = 0.5 must round up to 1, while 34.9 s give
    // 1.49 and stay at 1. The negative times cross midnight: -86300 + 86400 = 100 s costs (50 -
    // 10) / 5 = 8 points, and -86390 becomes 10 s, within the limit.
    double elapsed, allowance;
    int penalty;
  } cases[] = {{20, 2, 0},   {24, 2, 0},  {25, 2, 1},     {34.9, 2, 1},  {35, 2, 2},
               {120, 2, 10}, {500, 0, 0}, {-86300, 2, 8}, {-86390, 2, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(EvaluateSeries(10, 10, c.elapsed, c.allowance).penalty, c.penalty)
        << c.elapsed << " s, " << c.allowance << " s each";
}

TEST(GradeName, SixGrades) {
  const char* names[] = {"sehr gut",    "gut",        "befriedigend",
                         "ausreichend", "mangelhaft", "ungenügend"};
  for (int grade = 1; grade <= 6; ++grade) EXPECT_EQ(GradeName(grade), names[grade - 1]);
}

// The panel: screen columns frame - 1 to 79, rows 4-8, its frame from column frame (26,
// further left when a points line needs more room) to 78; text from column to 77.
std::string PanelRow(const std::string& text, int frame = 26, int column = 28) {
  // Counts columns, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped, so "ü" counts
  // once.
  int shown = 0;
  for (unsigned char c : text) shown += (c & 0xC0) != 0x80;
  // The parts add up to 80 columns for every frame and column. A text reaching past column 77
  // would make the last count negative, which std::string refuses with std::length_error.
  return std::string(frame - 1, ' ') + "║" + std::string(column - frame - 1, ' ') + text +
         std::string(78 - column - shown, ' ') + "║  ";
}

// A points line longer than 50 columns (three-digit points) widens the panel leftwards by
// what it needs, so that it still ends in column 77; title, penalty and grade keep their
// places. The three-digit cases hold the largest evaluations of the series that reach 100
// points: 5 subtrahends of 6 digits (108) and the divisor sets of level 3 (115).
TEST(ShowEvaluation, PanelTextsThenTenSecondsWait) {
  // frame is 26 less the columns beyond 50: the line with 99 von 115 has 51 and gives 25, the one
  // with 115 von 115 has 52 and gives 24. That last case also takes exactly 115 * 12 = 1380 s,
  // which is not yet overtime.
  const struct {
    int maxPoints, points;
    double elapsed, allowance;
    const char* points_line;
    const char* penalty_line;
    const char* grade_line;
    int frame = 26;
  } cases[] = {
      {16, 16, 60, 5, "16 von 16 Punkten wurden in  1:00 Minuten erreicht",
       "abzüglich einer Zeitstrafe von  0 Punkt(en)!", "Das entspricht der Note:  sehr gut "},
      {16, 14, 100, 5, "14 von 16 Punkten wurden in  1:40 Minuten erreicht",
       "abzüglich einer Zeitstrafe von  1 Punkt(en)!", "Das entspricht der Note:  gut "},
      {10, 9, 0, 5, "9 von 10 Punkten wurden in  0:00 Minuten erreicht",
       "abzüglich einer Zeitstrafe von  0 Punkt(en)!", "Das entspricht der Note:  gut  ( plus )"},
      {10, 0, 725.9, 100, "0 von 10 Punkten wurden in 12:05 Minuten erreicht",
       "abzüglich einer Zeitstrafe von  0 Punkt(en)!", "Das entspricht der Note:  ungenügend "},
      // Started before midnight, ended after it.
      {16, 14, 100 - 86400, 5, "14 von 16 Punkten wurden in  1:40 Minuten erreicht",
       "abzüglich einer Zeitstrafe von  1 Punkt(en)!", "Das entspricht der Note:  gut "},
      // A three-digit maximum whose line still has 50 columns keeps the panel as it is.
      {100, 5, 60, 5, "5 von 100 Punkten wurden in  1:00 Minuten erreicht",
       "abzüglich einer Zeitstrafe von  0 Punkt(en)!", "Das entspricht der Note:  ungenügend "},
      {115, 99, 1200, 12, "99 von 115 Punkten wurden in 20:00 Minuten erreicht",
       "abzüglich einer Zeitstrafe von  0 Punkt(en)!", "Das entspricht der Note:  gut  ( plus )",
       25},
      {108, 108, 539, 5, "108 von 108 Punkten wurden in  8:59 Minuten erreicht",
       "abzüglich einer Zeitstrafe von  0 Punkt(en)!", "Das entspricht der Note:  sehr gut ", 24},
      {115, 115, 1380, 12, "115 von 115 Punkten wurden in 23:00 Minuten erreicht",
       "abzüglich einer Zeitstrafe von  0 Punkt(en)!", "Das entspricht der Note:  sehr gut ", 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points_line);
    // A new console for each case, so the pause and key counts below belong to this case alone.
    platform::TestConsole console;
    ShowEvaluation(static_cast<int16_t>(c.maxPoints), static_cast<int16_t>(c.points), c.elapsed,
                   c.allowance);
    const std::string margin(c.frame - 1, ' ');
    // The 41 - frame line characters put the title at column 42 however wide the panel is.
    EXPECT_EQ(console.Row(4), margin + "╔" + Repeated("═", 41 - c.frame) + " B e w e r t u n g " +
                                  Repeated("═", 17) + "╗  ");
    // Only the points line moves with the frame; the two rows below keep PanelRow's default column
    // 28.
    EXPECT_EQ(console.Row(5), PanelRow(c.points_line, c.frame, c.frame + 2));
    EXPECT_EQ(console.Row(6), PanelRow(c.penalty_line, c.frame));
    EXPECT_EQ(console.Row(7), PanelRow(c.grade_line, c.frame));
    EXPECT_EQ(console.Row(8), margin + "╚" + Repeated("═", 77 - c.frame) + "╝  ");
    for (int row = 4; row <= 8; ++row) {
      // The high four bits are the background, 5 for magenta. The panel includes one blank column
      // left of its frame, and the column before that must still be black.
      for (int column = c.frame - 1; column <= 79; ++column)
        ASSERT_EQ(console.Attr(column, row) >> 4, 5) << column << "," << row;
      EXPECT_EQ(console.Attr(c.frame - 2, row) >> 4, 0) << row;
    }
    // 0x5E is 5 * 16 + 14, yellow on magenta.
    EXPECT_EQ(console.Attr(c.frame, 4), 0x5E);
    EXPECT_EQ(console.Attr(42, 4), 0x5E);
    EXPECT_EQ(console.Attr(c.frame + 2, 5), 0x5E);
    EXPECT_EQ(console.Attr(28, 7), 0x5E);
    EXPECT_EQ(console.Row(25), "B i t t e  w a r t e n  . . ." + std::string(51, ' '));
    EXPECT_EQ(console.Attr(1, 25), 7);
    EXPECT_EQ(console.PausedMilliseconds(), 10000);
    // The wait is a fixed pause: no key is read, so none can shorten it.
    EXPECT_EQ(console.KeysRead(), 0);
    // The full-width window must be in force again after the panel.
    EXPECT_EQ(console.screen().window().width(), 80);
  }
}

TEST(ShowComputeTime, MinutesAndSecondsInColour) {
  platform::TestConsole console;
  // Yellow on blue to start with, so the checks below show that only the foreground changes: 0x1B
  // is light cyan and 0x1F white, both still on blue.
  console.screen().SetAttribute(0x1E);
  ShowComputeTime(5, 10, 125.7);
  // 125.7 s show as 2:05, the fraction dropped. The label fills columns 5-16, the time 17-21 and "
  // min" 22-25.
  EXPECT_EQ(console.Text(5, 10, 22), "Rechenzeit:  2:05 min ");
  EXPECT_EQ(console.Attr(5, 10), 0x1E);
  EXPECT_EQ(console.Attr(17, 10), 0x1B);
  EXPECT_EQ(console.Attr(21, 10), 0x1B);
  EXPECT_EQ(console.Attr(22, 10), 0x1F);
  EXPECT_EQ(console.Attr(25, 10), 0x1F);
}

}  // namespace
}  // namespace kit
