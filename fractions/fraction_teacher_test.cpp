/*
 * Plays whole sessions of the teacher on a scripted console and reads the results back from the
 * screen. Own problems are typed in and compared with chains written out by hand. Generated
 * problems are either read from their box and solved again with WorkedSolution, or fixed by
 * setting the clock that seeds the generator. Key counts tie a moment of the session to a screen:
 * the hook runs before a key is taken, so KeysRead excludes it and KeysLeft includes it. Where a
 * level is asked, sessions end with two Escs, one for the mode and one for the level.
 */
#include "fractions/fraction_teacher.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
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
  // A blank text has no first character to start from; substr would throw with npos as its
  // position.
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
    // A bar is several bytes in UTF-8, so one screen cell is compared as a string and not as a
    // char.
    const std::string cell = console.Text(column, row, 1);
    if (cell == "─") {
      int end = column;
      while (end + 1 <= last && console.Text(end + 1, row, 1) == "─") ++end;
      const int width = end - column + 1;
      // The bar's width decides which cells belong to the terms. With a bar at columns 18 to 20, "
      // 2 " above and " 4 " below it give "2/4"; a term wider than its bar would be cut.
      chain += Trim(console.Text(column, row - 1, width)) + "/" +
               Trim(console.Text(column, row + 1, width));
      // Continues behind the bar, so its remaining cells are not taken for further fractions.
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
  // A link is either a pair with its operator or a single fraction: 1/2-1/3 gives the pairs
  // 1/2-1/3 and 3/6-2/6 and then 1/6 alone. As the links come from WorkedSolution itself,
  // comparing with this checks the drawing and the choice of problem, not the arithmetic.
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
  // The chains are literals and so check the arithmetic too. In 1/2:3/4 the divisor is turned to
  // 4/3, then 2 and 4 are reduced by 2 to give 1/1*2/3. A negative result keeps its sign in the
  // numerator, as in -2/4=-1/2.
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
    // The Esc answers the prompt after the solution and ends the teacher, because mode 2 has no
    // level to return to.
    console.Type(c.keys).Key(kEsc);
    FractionTeacher(c.operatorType, 2);
    EXPECT_EQ(ChainOnScreen(console, 19, 15, 74), c.chain);
    // The last number of a cell is the attribute, 16 times the background plus the foreground: 47
    // is 2 * 16 + 15, white on green, and 15 is white on black.
    ExpectCells(console, {{26, 6, "[ W a h l - A u f g a b e n ]", 47},
                          {9, 16, "L ö s u n g :", 47},
                          {1, 25, " W e i t e r   m i t  . . .  <TASTE>", 15}});
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

// Entry and solution are drawn differently: a typed fraction has a bar of two cells, one in the
// solution a bar of three. 113 is blue on light grey, 30 yellow on blue.
TEST(FractionTeacherOwnProblems, LayoutAndColoursOfTheSolution) {
  TestConsole console;
  kit::AppFrame(3, true);
  console.Type(Typed("2", "4") + Typed("1", "6")).Key(kEsc);
  FractionTeacher(1, 2);
  // The first fraction at column 14 + 4, white; "=" one column after a bar, in yellow.
  ExpectCells(console,
              {{18, 19, "─── + ─── = ───", 47},
               {18, 18, " 2     1     1"},
               {18, 20, " 4     6     2"},
               {28, 19, "=", 46},
               // The typed problem stands in its box on light grey.
               {33, 8, "    2      1     ", 113},
               {33, 9, "    ──  +  ──    ", 113},
               {9, 12, "  Ungleichnamige  Brüche   durch   Kürzen / Erweitern  auf     ", 30}});
}

TEST(FractionTeacherOwnProblems, DivisionByZeroIsRefusedWithoutASolution) {
  TestConsole console;
  kit::AppFrame(3, true);
  // 0/5 has a valid denominator, so the entry accepts it; the refusal comes from OwnProblems once
  // the problem is complete.
  console.Type(Typed("1", "2") + Typed("0", "5")).Key(kEsc);
  FractionTeacher(4, 2);
  ExpectCells(console, {{9, 14, " F e h l e r :    ", 28},
                        {27, 14, "Division  durch  Null  ist  verboten !       ", 31}});
  // An empty chain shows that nothing was drawn on the solution row, not even the problem itself.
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
      {"Esc after a second problem",
       Typed("1", "2") + Typed("1", "3") + " " + Typed("1", "2") + Typed("1", "4") + "\x1b"},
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
  // The refused 1/0 must leave no trace: the chain starts with the 1/2 typed in its place.
  console.Type(Typed("1", "0") + Typed("1", "2") + "+" + Typed("1", "3")).Key(kEsc);
  FractionTeacher(5, 2);
  EXPECT_EQ(ChainOnScreen(console, 19, 15, 74), "1/2+1/3=3/6+2/6=5/6");
}

TEST(FractionTeacherExamples, MixedOperatorRunsTimesDividedPlusMinus) {
  TestConsole console;
  kit::AppFrame(3, true);
  // Collected inside the hook and compared after the session, because each new example clears the
  // one before it.
  std::vector<std::string> operators, chains, expected;
  console.OnKeyRead([&](TestConsole& screen) {
    // At 0 keys read the level is being asked. At 1 to 4 an example is waiting for its key, and
    // after the fifth key, the Esc, the level is asked again.
    if (screen.KeysRead() < 1 || screen.KeysRead() > 4) return;
    // The problem's box: numerators on row 8, bars and operator on row 9, from column 35.
    operators.push_back(screen.Text(40, 9, 1));
    // The operands are random, so they are read back from the box and the expected chain is
    // computed from them. stoi skips the blanks that pad a number to three cells.
    Fraction a, b;
    a.num = static_cast<int16_t>(std::stoi(screen.Text(35, 8, 3)));
    b.num = static_cast<int16_t>(std::stoi(screen.Text(42, 8, 3)));
    a.den = static_cast<int16_t>(std::stoi(screen.Text(35, 10, 3)));
    b.den = static_cast<int16_t>(std::stoi(screen.Text(42, 10, 3)));
    chains.push_back(ChainOnScreen(screen, 18, 15, 74));
    expected.push_back(ExpectedChain(a, b, OperationOfCharacter(screen.Text(40, 9, 1)[0])));
  });
  // Level 1, three blanks for three further examples, Esc out of the examples and Esc at the
  // level.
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
  // The second round would not begin with "+" if the operator sequence survived the first call,
  // since one problem has been taken from it by then.
  for (int call = 0; call < 2; ++call) {
    TestConsole console;
    kit::AppFrame(3, true);
    std::string firstOperator;
    console.OnKeyRead([&](TestConsole& screen) {
      // After the level key the first example is on the screen; the later Esc at the level must
      // not overwrite this value.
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
      {"ten fractions reach column 72",
       [] {
         std::string keys;
         // The fractions stand at columns 18 to 72 in steps of 6. The tenth "+" is read like the
         // others, but the chain ends there, so no Enter is needed.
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
      // With just the two Escs left the chain is over and the comparison waits for its key. A
      // chain that ended too early or too late would be caught at another screen.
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
  // Level 1, one fraction and Enter as the pupil's free calculation. Its value does not matter,
  // since the comparison shows the solution of the given problem.
  console.Type("1" + Typed("1", "2") + "\r").Key(kEsc).Key(kEsc);
  FractionTeacher(3, 4);
  Fraction a, b;
  // Read from the copy of the problem that starts the pupil's chain, at columns 6 and 12 with the
  // bars on row 15.
  a.num = static_cast<int16_t>(std::stoi(console.Text(6, 14, 3)));
  b.num = static_cast<int16_t>(std::stoi(console.Text(12, 14, 3)));
  a.den = static_cast<int16_t>(std::stoi(console.Text(6, 16, 3)));
  b.den = static_cast<int16_t>(std::stoi(console.Text(12, 16, 3)));
  // The heading "Lösung:" stands on this same row and takes columns 9 to 15, so the chain is read
  // from column 16.
  EXPECT_EQ(ChainOnScreen(console, 21, 16, 75), ExpectedChain(a, b, kMultiplication));
  ExpectCells(console, {{6, 15, "─── * ─── =", 31},
                        {23, 6, "[ Ü b u n g s - A u f g a b e n  II ]", 31},
                        {9, 21, "Lösung:", 94},
                        // Practice colours: yellow fractions, white "=".
                        {18, 21, "─", 94}});
}

}  // namespace
}  // namespace fractions

namespace fractions {
namespace {

// The problem in the teacher's box, "3/7+1/8".
std::string BoxedProblem(const TestConsole& console) {
  // These cells follow from ShowTeacherProblem at row 9 and column 34: terms from columns 35 and
  // 42, operator at 40.
  return Trim(console.Text(35, 8, 3)) + "/" + Trim(console.Text(35, 10, 3)) +
         console.Text(40, 9, 1) + Trim(console.Text(42, 8, 3)) + "/" +
         Trim(console.Text(42, 10, 3));
}

// Serves both as the expected text and as the mark by which the test knows where on the row the
// verdict starts.
const char kFaultless[] = "Alle  Bearbeitungsschritte  wurden  fehlerfrei  durchgeführt !";

// Guided practice at level 1: the problem follows from the clock at the second given.
TEST(FractionTeacherGuidedPractice, StepsTriesAndVerdicts) {
  // The verdict counts steps and failed tries apart. For 3/7+1/8 the steps are the common
  // denominator 56, the numerators 24 and 7, the sum 31 and the answer N to whether 31/56 can be
  // reduced, five in all. Answering 1, 2 and 3 instead of 24 makes three failures but stays one
  // step, and the session goes on with 24 filled in.
  const struct {
    const char* name;
    // The second completes the clock time 10:00, which seeds the generator, so operator type,
    // level and second together settle the problem.
    int operatorType, second;
    const char* problem;
    // The number of keys depends on the problem. In 2/6+1/2 the first fraction already has the
    // denominator 6, so only the 3 of 3/6 is asked. In 1/3+5/10 the keys 1 and 2 first reduce 5/10
    // to 1/2, and the pair counts as a single step. In 8/9*3/4 the keys 2 and 1 reduce 8 with 4, 1
    // and 3 reduce 3 with 9, and 2 and 3 are the result.
    std::string keys;
    std::string verdict;  // at (12, 21), or the faultless line at (9, 21)
    std::vector<Cell> more;
  } cases[] = {
      {"every step right at once", 1, 8, "3/7+1/8", "56\r24\r7\r31\rN", kFaultless, {}},
      {"one step failed three times",
       1,
       8,
       "3/7+1/8",
       "56\r1\r2\r3\r7\r31\rN",
       "Auf  5  Bearbeitungsschritte  kommen  3  Fehlversuche !",
       // The expected numerator stands in the field afterwards, the warning is gone.
       {{18, 14, " 24 +", 31}, {18, 17, "                   ", 31}}},
      {"J for a fraction that cannot be reduced",
       1,
       8,
       "3/7+1/8",
       "56\r24\r7\r31\rJ",
       "Auf  5  Bearbeitungsschritte  kommt  1  Fehlversuch !",
       {{12, 17, " F e h l e r :     Ergebnis-Bruch  ist  nicht  kürzbar! ", 79}}},
      // Reducing 2/6 would not lower the common denominator 6: no reduction step.
      {"reducible operand left as it is",
       1,
       0,
       "2/6+1/2",
       "5\r6\r3\r5\rN",
       "Auf  4  Bearbeitungsschritte  kommt  1  Fehlversuch !",
       {}},
      {"reduction that lowers the common denominator",
       1,
       9,
       "1/3+5/10",
       "1\r2\r5\r6\r2\r3\r5\rN",
       "Auf  6  Bearbeitungsschritte  kommt  1  Fehlversuch !",
       {}},
      {"N for a reducible result leads to the reduction",
       1,
       18,
       "31/40+1/8",
       "40\r5\r36\rN9\r10\r",
       "Auf  5  Bearbeitungsschritte  kommt  1  Fehlversuch !",
       {{9, 17, "    F e h l e r :     Ergebnis-Bruch  ist  doch  kürzbar!     ", 79}}},
      {"a difference of 0 cannot be reduced",
       2,
       1,
       "6/9-4/6",
       "2\r3\r2\r3\r0\rJ",
       "Auf  4  Bearbeitungsschritte  kommt  1  Fehlversuch !",
       {}},
      {"crosswise reduction",
       3,
       26,
       "8/9*3/4",
       "2\r1\r1\r3\r2\r3\r",
       kFaultless,
       {{18, 15, "───────── = ", 31}}},
      {"division turns the divisor", 4, 9, "3/9:2/5", "5\r2\r1\r3\r5\r6\r", kFaultless, {}},
      {"a wrong reversed divisor",
       4,
       9,
       "3/9:2/5",
       "2\r5\r5\r2\r1\r3\r5\r6\r",
       "Auf  3  Bearbeitungsschritte  kommt  1  Fehlversuch !",
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestConsole console;
    console.SetTime(10, 0, c.second);
    kit::AppFrame(3, true);
    std::string problem, verdict;
    std::vector<Cell> seen;
    console.OnKeyRead([&](TestConsole& screen) {
      // Comparing the problem itself shows whether a failure comes from a different generated
      // problem, for which the typed answers would no longer fit.
      if (screen.KeysRead() == 1) problem = BoxedProblem(screen);
      // Both Escs are still pending, so the last step is done and the verdict stands; the cells in
      // more are checked here too, before the next screen replaces them.
      if (screen.KeysLeft() == 2) {
        // The faultless line starts at column 9, the counted one at column 12. The comparison is
        // by content, as verdict is a std::string.
        verdict = c.verdict == kFaultless ? screen.Text(9, 21, 62) : screen.Text(12, 21, 58);
        for (const Cell& cell : c.more) ExpectCells(screen, {cell});
      }
    });
    console.Type("1").Type(c.keys).Key(kEsc).Key(kEsc);
    FractionTeacher(c.operatorType, 3);
    EXPECT_EQ(problem, c.problem);
    EXPECT_EQ(Trim(verdict), c.verdict);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST(FractionTeacherGuidedPractice, LastTryWarningAndInstructions) {
  TestConsole console;
  console.SetTime(10, 0, 8);
  kit::AppFrame(3, true);
  // keys left -> the warning and the instruction when that key is read
  std::map<size_t, std::string> warnings, hints;
  console.OnKeyRead([&](TestConsole& screen) {
    warnings[screen.KeysLeft()] = Trim(screen.Text(18, 17, 19));
    hints[screen.KeysLeft()] = Trim(screen.Text(9, 19, 62));
  });
  // Three wrong tries at the common denominator (3/7 + 1/8), then Esc at the next step.
  console
      .Type(
          "1"
          "5\r6\r7\r")
      .Key(kEsc)
      .Key(kEsc);
  FractionTeacher(1, 3);
  // Taken before the first digit, so the instruction is there when the step opens; the 7 and 8 are
  // the denominators of the problem.
  EXPECT_EQ(hints[8], "Hauptnenner bilden    ==>   kgV( 7 ; 8 )");
  EXPECT_EQ(warnings[6], "") << "no warning before the second try";
  EXPECT_EQ(warnings[4], "Letzter Versuch !") << "the warning stands before the third";
  EXPECT_EQ(warnings[2], "") << "and is blanked after it";
  EXPECT_EQ(hints[2], "1. Bruch  auf  HN  erweitern   ==>   neuer Zähler");
  // The session is over but its panel is still on the screen: 56, which was never typed, fills the
  // denominator after the third failure.
  ExpectCells(console, {{21, 16, " 56", 31}, {23, 6, "[ Ü b u n g s - A u f g a b e n  I ]"}});
}

TEST(FractionTeacherGuidedPractice, EscInsideAStepLeavesTheModeForTheLevel) {
  TestConsole console;
  console.SetTime(10, 0, 8);
  kit::AppFrame(3, true);
  // The right denominator completes the first step, so the first Esc falls in the middle of a
  // problem and the second at the level choice.
  console
      .Type(
          "1"
          "56\r")
      .Key(kEsc)
      .Key(kEsc);
  FractionTeacher(1, 3);
  EXPECT_EQ(console.KeysLeft(), 0u);
  // The used-up keys alone do not tell where the last Esc was read; the prompt at the start of row
  // 25 shows that the level was asked again.
  EXPECT_EQ(console.Row(25).find("B i t t e   w ä h l e n  . . ."), 0u);
}

}  // namespace
}  // namespace fractions
