#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fractions/continued_fractions.h"
#include "fractions/decimal_period.h"
#include "fractions/decimal_periods.h"
#include "kit/app_frame.h"
#include "kit/keys.h"
#include "kit/test_screen.h"
#include "platform/test_console.h"

namespace fractions {
namespace {

using kit::testing::Cell;
using kit::testing::ExpectCells;

constexpr int kTermAttr = 31;
constexpr int kNumeratorAttr = 126;

// The continued-fraction screen after the explanation, with the keys of its results.
void RunContinuedFractions(platform::TestConsole& console, const std::string& keys) {
  kit::AppFrame(3, true);
  console.Key(kit::kSpace).Type(keys).Key(kit::kEsc);
  ContinuedFractions();
}

TEST(ContinuedFractionScreen, ExplanationThenEscBackToTheMenu) {
  platform::TestConsole console;
  kit::AppFrame(3, true);
  console.Key(kit::kEsc);
  ContinuedFractions();
  ExpectCells(console, {{26, 4, "  E  r  k  l  ä  r  u  n  g  ", 63},
                        {8, 18, "Man schreibt abkürzend:   43 / 19   =  [  2,  3,  1,  4 ] "},
                        {1, 25, "W e i t e r   mit  .  .  .  <TASTE>", 15}});
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// A fraction and typed terms give the same convergents; the screen shows the terms in
// brackets over them, the convergents in yellow.
TEST(ContinuedFractionScreen, FractionAndTermsGiveTheConvergents) {
  const struct {
    const char* name;
    std::string keys;
    std::string terms, numerators, denominators;
  } cases[] = {
      {"43/19", "143\r19\r", "[     2,     3,     1,     4]", "      2      7      9     43",
       "      1      3      4     19"},
      {"terms with a trailing 1", "22\r3\r1\r3\r1\r\x1b", "[     2,     3,     1,     4]",
       "      2      7      9     43", "      1      3      4     19"},
      {"355/113", "1355\r113\r", "[     3,     7,    16]", "      3     22    355",
       "      1      7    113"},
      // The third convergent has nine digits and is left out.
      {"[999; 999, 999]", "2999\r999\r999\r\x1b", "[   999,   999]", "    999 998002",
       "      1    999"},
      // A term below 1 is asked again; Esc there ends the entry.
      {"refused 0, then Esc", "22\r0\r\x1b", "[     2]", "      2", "      1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::TestConsole console;
    RunContinuedFractions(console, c.keys);
    const int n = static_cast<int>(c.terms.size()) - 1;  // the bracket counts once
    ExpectCells(console, {{8, 7, c.terms.substr(0, 1), kTermAttr},
                          {9, 7, c.terms.substr(1, c.terms.size() - 1)},
                          {14, 8, c.numerators.substr(6, 1), kNumeratorAttr},
                          {8, 8, c.numerators},
                          {8, 9, " ≈ ────", kNumeratorAttr},
                          {8, 10, c.denominators}});
    EXPECT_EQ(console.Text(9 + n, 7, 5), "     ") << "the rest of the term line is cleared";
    EXPECT_EQ(console.Attr(8 + n, 7), kTermAttr);
    EXPECT_EQ(console.Row(25).substr(0, 56),
              "E i n g a b e  als  Bruch = <1>   als  Kettenbruch = <2>");
    EXPECT_EQ(console.Text(65, 2, 13), "<ESC>= Zurück");
  }
}

TEST(ContinuedFractionScreen, NumeratorOrDenominatorBelowTwoIsAskedAgain) {
  platform::TestConsole console;
  RunContinuedFractions(console, "11\r5\r7\r1\r7\r2\r");
  ExpectCells(console, {{8, 7, "[     3,     2]"}, {8, 8, "      3      7"}});
}

TEST(ContinuedFractionScreen, ElevenTermsMakeASecondBlockAndLaterResultsScrollUp) {
  platform::TestConsole console;
  // 233/144: ten ones and a 2, so the eleventh convergent opens a block four rows lower.
  std::string keys = "1233\r144\r";
  // Three more results: the last would start below row 14 of the window, which scrolls.
  for (int i = 0; i < 3; ++i) keys += "17\r3\r";
  RunContinuedFractions(console, keys);
  // 233/144 stood at rows 7-10 and 11-14; after the scroll its second block is at the top.
  ExpectCells(console, {{8, 7, "      2]"}, {8, 8, "    233"}, {8, 10, "    144"}});
  ExpectCells(console, {{8, 19, "[     2,     3]"}, {8, 20, "      2      7"}});
  EXPECT_EQ(console.Text(2, 23, 20), std::string(20, ' '));
}

// The digits of one period of 1/n and its length; n with 2 or 5 is not purely periodic.
TEST(PeriodCalculationScreen, DigitsAndLength) {
  const struct {
    const char* n;
    std::vector<Cell> cells;
  } cases[] = {
      {"7", {{3, 6, "0 ,142857 ", 15}, {6, 6, "1", 11}, {55, 4, " Periodenlänge: 6 ", 31}}},
      {"17", {{3, 6, "0 ,0588235294117647 "}, {55, 4, " Periodenlänge: 16 "}}},
      {"99999", {{3, 6, "0 ,00001 "}, {55, 4, " Periodenlänge: 5 "}}},
      {"3", {{3, 6, "0 ,3 "}, {55, 4, " Periodenlänge: 1 "}}},
      {"12", {{5, 4, " Bruch  1 / 12 ", 31}, {22, 4, " ist nicht reinperiodisch !", 13}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    platform::TestConsole console;
    kit::AppFrame(3, true);
    console.Type(c.n).Key(kit::kEnter).Key(kit::kEsc);
    PeriodCalculation();
    ExpectCells(console, c.cells);
    ExpectCells(console, {{1, 25, " N e u e  Berechnung mit . . . <LEER>"}});
  }
}

TEST(PeriodCalculationScreen, NumbersBelowTwoAreAskedAgain) {
  platform::TestConsole console;
  kit::AppFrame(3, true);
  console.Type("1\r-7\r7\r").Key(kit::kEsc);
  PeriodCalculation();
  ExpectCells(console, {{55, 4, " Periodenlänge: 6 "}});
}

TEST(PeriodCalculationScreen, LongPeriodWrapsAndPagesAndEscStops) {
  platform::TestConsole console;
  kit::AppFrame(3, true);
  // 1/9967 has a period of 9966 digits: 72 a row, 17 rows a page.
  console.Type("9967\r").Key(kit::kSpace).Key(kit::kEsc);
  PeriodCalculation();
  // The second page goes on where the first stopped, after 17 rows of 72 digits.
  EXPECT_EQ(console.Text(6, 6, 72), PeriodDigits(9967).substr(17 * 72, 72));
  EXPECT_EQ(console.Row(25).substr(0, 20), " <LEER>=  F o r t s ");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(PeriodLengthScreen, FullPeriodPrimesOfAnInterval) {
  const struct {
    const char* bounds;
    std::string listed;
    std::string count;
  } cases[] = {
      {"1\r100\r", "   7  17  19  23  29  47  59  61  97", "9 "},
      {"100\r200\r", " 109 113 131 149 167 179 181 193", "8 "},
      {"1\r6\r", "    ", "0 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bounds);
    platform::TestConsole console;
    kit::AppFrame(3, true);
    console.Type(c.bounds).Key(kit::kEsc);
    PeriodLength();
    ExpectCells(console, {{3, 11, c.listed}, {69, 4, c.count, 31}, {60, 4, " Anzahl: ", 31}});
  }
}

TEST(PeriodLengthScreen, CountsAcrossPagesUpToNineThousandNineHundredNinetyNine) {
  platform::TestConsole console;
  kit::AppFrame(3, true);
  // 15 numbers a row, 12 rows a page: 467 take two page breaks.
  console.Type("1\r9999\r").Key(kit::kSpace).Key(kit::kSpace).Key(kit::kEsc);
  PeriodLength();
  ExpectCells(console, {{69, 4, "467 "}});
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(PeriodLengthScreen, RefusedBoundsAreAskedAgain) {
  const struct {
    const char* name;
    std::string keys;
    std::string refusal;
    std::string count;
  } cases[] = {
      {"interval too wide", "10000\r12000\r11000\r", " Das Intervall ist zu groß !", "47 "},
      {"upper not above lower", "50\r40\r60\r", " Die Obergrenze muß gößer als die 1. Zahl sein !",
       "1 "},
      // No five-digit upper bound lies above 99999: the lower bound is asked again.
      {"lower bound 99999", "99999\r0\r5\r10\r", "", "1 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::TestConsole console;
    kit::AppFrame(3, true);
    std::string refusalSeen;
    console.OnKeyRead([&](platform::TestConsole& screen) {
      if (screen.Attr(1, 25) == 143) refusalSeen = screen.Text(1, 25, 60);
    });
    console.Type(c.keys).Key(kit::kEsc);
    PeriodLength();
    EXPECT_EQ(refusalSeen.substr(0, c.refusal.size()), c.refusal);
    if (c.refusal.empty()) {
      EXPECT_EQ(refusalSeen, "");
    }
    ExpectCells(console, {{69, 4, c.count}});
  }
}

}  // namespace
}  // namespace fractions
