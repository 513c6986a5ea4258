#include "fractions/fraction_teacher.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "fractions/fraction.h"
#include "fractions/teacher_problems.h"
#include "kit/app_frame.h"
#include "kit/keys.h"
#include "kit/test_screen.h"
#include "platform/random.h"
#include "platform/test_console.h"

namespace fractions {
namespace {

using kit::testing::Cell;
using kit::testing::ExpectCells;
using platform::TestConsole;

constexpr int kEsc = kit::kEsc;

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A chain of stacked fractions as the screen shows it, read from its bar row between two
// columns: "2/4+1/6=1/2+1/6=...". A run of bars is a fraction with the terms above and
// below it; every other mark between them is an operator or "=".
std::string ChainOnScreen(const TestConsole& console, int row, int first, int last) {
  std::string chain;
  int column = first;
  while (column <= last) {
    const std::string cell = console.Text(column, row, 1);
    if (cell == "─") {
      int end = column;
      while (end + 1 <= last && console.Text(end + 1, row, 1) == "─") ++end;
      const int width = end - column + 1;
      chain += Trim(console.Text(column, row - 1, width)) + "/" +
               Trim(console.Text(column, row + 1, width));
      column = end + 1;
    } else {
      if (cell != " ") chain += cell;
      ++column;
    }
  }
  return chain;
}

std::string Text(const Fraction& f) {
  return std::to_string(f.num) + "/" + std::to_string(f.den);
}

// The chain the worked solution of first op second must show.
std::string ExpectedChain(const Fraction& first, const Fraction& second, int operation) {
  std::string chain;
  for (const ChainLink& link : WorkedSolution(first, second, operation)) {
    if (!chain.empty()) chain += "=";
    chain += Text(link.first);
    if (link.pair) chain += OperatorCharacter(link.operation) + Text(link.second);
  }
  return chain;
}

// A fraction typed into the teacher's entry: numerator, Enter, denominator, Enter.
std::string Typed(const std::string& num, const std::string& den) {
  return num + "\r" + den + "\r";
}

TEST(FractionTeacherOwnProblems, WorkedSolutionsOfTypedProblems) {
  const struct {
    int operatorType;
    std::string keys;
    const char* chain;
  } cases[] = {
      {1, Typed("2", "4") + Typed("1", "6"), "2/4+1/6=1/2+1/6=3/6+1/6=4/6=2/3"},
      {3, Typed("4", "9") + Typed("3", "8"), "4/9*3/8=1/3*1/2=1/6"},
      {4, Typed("1", "2") + Typed("3", "4"), "1/2:3/4=1/2*4/3=1/1*2/3=2/3"},
      {2, Typed("1", "4") + Typed("3", "4"), "1/4-3/4=-2/4=-1/2"},
      // Types 5-7 ask the operator by key.
      {7, Typed("1", "2") + "-" + Typed("1", "3"), "1/2-1/3=3/6-2/6=1/6"},
      {6, Typed("2", "3") + ":" + Typed("4", "9"), "2/3:4/9=2/3*9/4=1/1*3/2=3/2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chain);
    TestConsole console;
    kit::AppFrame(3, true);
    console.Type(c.keys).Key(kEsc);
    FractionTeacher(c.operatorType, 2);
    EXPECT_EQ(ChainOnScreen(console, 19, 15, 74), c.chain);
    ExpectCells(console, {{26, 6, "[ W a h l - A u f g a b e n ]", 47},
                          {9, 16, "L ö s u n g :", 47},
                          {1, 25, " W e i t e r   m i t  . . .  <TASTE>", 15}});
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST(FractionTeacherOwnProblems, LayoutAndColoursOfTheSolution) {
  TestConsole console;
  kit::AppFrame(3, true);
  console.Type(Typed("2", "4") + Typed("1", "6")).Key(kEsc);
  FractionTeacher(1, 2);
  // The first fraction at column 14 + 4, white; "=" one column after a bar, in yellow.
  ExpectCells(console, {{18, 19, "─── + ─── = ───", 47},
                        {18, 18, " 2     1     1"},
                        {18, 20, " 4     6     2"},
                        {28, 19, "=", 46},
                        // The typed problem stands in its box on light grey.
                        {33, 8, "    2      1     ", 113},
                        {33, 9, "    ──  +  ──    ", 113},
                        {9, 12, "  Ungleichnamige  Brüche   durch   Kürzen / Erweitern  auf     ",
                         30}});
}

TEST(FractionTeacherOwnProblems, DivisionByZeroIsRefusedWithoutASolution) {
  TestConsole console;
  kit::AppFrame(3, true);
  console.Type(Typed("1", "2") + Typed("0", "5")).Key(kEsc);
  FractionTeacher(4, 2);
  ExpectCells(console,
              {{9, 14, " F e h l e r :    ", 28},
               {27, 14, "Division  durch  Null  ist  verboten !       ", 31}});
  EXPECT_EQ(ChainOnScreen(console, 19, 15, 74), "");
  EXPECT_EQ(console.screen().TakeBells(), 1);
}

TEST(FractionTeacherOwnProblems, ZeroDenominatorIsAskedAgainAndEscEndsTheMode) {
  const struct {
    const char* name;
    std::string keys;
  } cases[] = {
      {"Esc at the continue prompt", Typed("1", "0") + Typed("1", "2") + Typed("1", "3") + "\x1b"},
      {"Esc in the first operand", "1\x1b"},
      {"Esc at the operator choice", Typed("1", "2") + "\x1b"},
      {"Esc after a second problem", Typed("1", "2") + Typed("1", "3") + " " + Typed("1", "2") +
                                         Typed("1", "4") + "\x1b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestConsole console;
    kit::AppFrame(3, true);
    console.Type(c.keys);
    // Mode 2 asks no level: Esc ends the teacher, and no key is read after it.
    FractionTeacher(5, 2);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
  TestConsole console;
  kit::AppFrame(3, true);
  console.Type(Typed("1", "0") + Typed("1", "2") + "+" + Typed("1", "3")).Key(kEsc);
  FractionTeacher(5, 2);
  EXPECT_EQ(ChainOnScreen(console, 19, 15, 74), "1/2+1/3=3/6+2/6=5/6");
}

TEST(FractionTeacherExamples, MixedOperatorRunsTimesDividedPlusMinus) {
  TestConsole console;
  kit::AppFrame(3, true);
  std::vector<std::string> operators, chains, expected;
  console.OnKeyRead([&](TestConsole& screen) {
    if (screen.KeysRead() < 1 || screen.KeysRead() > 4) return;
    // The problem's box: numerators on row 8, bars and operator on row 9, from column 35.
    operators.push_back(screen.Text(40, 9, 1));
    Fraction a, b;
    a.num = static_cast<int16_t>(std::stoi(screen.Text(35, 8, 3)));
    b.num = static_cast<int16_t>(std::stoi(screen.Text(42, 8, 3)));
    a.den = static_cast<int16_t>(std::stoi(screen.Text(35, 10, 3)));
    b.den = static_cast<int16_t>(std::stoi(screen.Text(42, 10, 3)));
    chains.push_back(ChainOnScreen(screen, 18, 15, 74));
    expected.push_back(ExpectedChain(a, b, OperationOfCharacter(screen.Text(40, 9, 1)[0])));
  });
  console.Type("1   ").Key(kEsc).Key(kEsc);
  FractionTeacher(7, 1);
  EXPECT_EQ(operators, (std::vector<std::string>{"*", ":", "+", "-"}));
  EXPECT_EQ(chains, expected);
  EXPECT_NE(console.Row(2).find(" V E R M I S C H T E R - O P E R A T O R "), std::string::npos);
  ExpectCells(console, {{65, 4, "Teacher 1", 15},
                        {73, 4, "1", 11},
                        {22, 6, "[ B e i s p i e l - A u f g a b e n ]", 63}});
}

TEST(FractionTeacherExamples, EscAtTheLevelLeavesAndEachCallStartsTheSequenceAfresh) {
  for (int call = 0; call < 2; ++call) {
    TestConsole console;
    kit::AppFrame(3, true);
    std::string firstOperator;
    console.OnKeyRead([&](TestConsole& screen) {
      if (screen.KeysRead() == 1) firstOperator = screen.Text(40, 9, 1);
    });
    console.Type("2").Key(kEsc).Key(kEsc);
    FractionTeacher(5, 1);
    EXPECT_EQ(firstOperator, "+");
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST(FractionTeacherFreePractice, ChainEndsWithEnterOrAtTheRowEnd) {
  const struct {
    const char* name;
    std::string chain;
  } cases[] = {
      {"Enter", Typed("1", "2") + "=" + Typed("3", "4") + "\r"},
      {"ten fractions reach column 72", [] {
         std::string keys;
         for (int i = 0; i < 10; ++i) keys += Typed("1", "2") + "+";
         return keys;
       }()},
      {"zero denominator asked again", Typed("1", "0") + Typed("1", "2") + "\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestConsole console;
    kit::AppFrame(3, true);
    std::string compared;
    console.Type("1").Type(c.chain).Key(kEsc).Key(kEsc);
    console.OnKeyRead([&](TestConsole& screen) {
      if (screen.KeysLeft() == 2) compared = screen.Text(9, 19, 27);
    });
    FractionTeacher(1, 4);
    EXPECT_EQ(compared, "Z u m   V e r g l e i c h :");
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST(FractionTeacherFreePractice, ComparisonShowsTheWorkedSolutionOfTheProblem) {
  TestConsole console;
  kit::AppFrame(3, true);
  console.Type("1" + Typed("1", "2") + "\r").Key(kEsc).Key(kEsc);
  FractionTeacher(3, 4);
  Fraction a, b;
  a.num = static_cast<int16_t>(std::stoi(console.Text(6, 14, 3)));
  b.num = static_cast<int16_t>(std::stoi(console.Text(12, 14, 3)));
  a.den = static_cast<int16_t>(std::stoi(console.Text(6, 16, 3)));
  b.den = static_cast<int16_t>(std::stoi(console.Text(12, 16, 3)));
  EXPECT_EQ(ChainOnScreen(console, 21, 16, 75), ExpectedChain(a, b, kMultiplication));
  ExpectCells(console, {{6, 15, "─── * ─── =", 31},
                        {23, 6, "[ Ü b u n g s - A u f g a b e n  II ]", 31},
                        {9, 21, "Lösung:", 94},
                        // Practice colours: yellow fractions, white "=".
                        {18, 21, "─", 94}});
}

}  // namespace
}  // namespace fractions
