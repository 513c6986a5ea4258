#include "arithmetic/single_problems.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kit/app_frame.h"
#include "kit/keys.h"
#include "kit/test_screen.h"
#include "platform/test_console.h"

namespace arithmetic {
namespace {

using kit::testing::Script;
using platform::TestConsole;

// Answers every expression problem from the screen: right ones with the hidden number,
// the wrong ones with the number plus one; then the keys of afterwards.
void AnswerExpressions(TestConsole& console, int wrongEvery, std::vector<int> afterwards) {
  auto answered = std::make_shared<int>(0);
  console.OnKeyRead([=](TestConsole& c) mutable {
    if (c.KeysLeft() > 0) return;
    if (*answered == kSingleProblems) {
      c.Keys(afterwards);
      afterwards.clear();
      return;
    }
    const kit::GridPlace at = kSingleExpressionGrid.Place(++*answered);
    int first = 0, second = 0, result = 0;
    char op = 0;
    const std::string text = c.Text(at.column, at.row, 22);
    // The hidden number is covered; the others are read, the hidden one worked out.
    const int place = (c.screen().CursorScreenColumn() - at.column) / 9 + 1;
    const int n1 = std::sscanf(c.Text(at.column, at.row, 4).c_str(), "%d", &first);
    std::sscanf(c.Text(at.column + 5, at.row, 3).c_str(), " %c", &op);
    const int n2 = std::sscanf(c.Text(at.column + 9, at.row, 4).c_str(), "%d", &second);
    const int n3 = std::sscanf(c.Text(at.column + 18, at.row, 4).c_str(), "%d", &result);
    int answer = 0;
    if (place == 3 && n1 == 1 && n2 == 1)
      answer = op == '+'   ? first + second
               : op == '-' ? first - second
               : op == '*' ? first * second
                           : first / second;
    else if (place == 1 && n2 == 1 && n3 == 1)
      answer = op == '+'   ? result - second
               : op == '-' ? result + second
               : op == '*' ? result / second
                           : result * second;
    else if (place == 2 && n1 == 1 && n3 == 1)
      answer = op == '+'   ? result - first
               : op == '-' ? first - result
               : op == '*' ? result / first
                           : first / result;
    else
      ADD_FAILURE() << "problem " << *answered << ": " << text;
    if (wrongEvery > 0 && *answered % wrongEvery == 0) ++answer;
    c.Type(std::to_string(answer)).Key(kit::kEnter);
  });
}

// The explanation panel's example rows: each operator word in yellow keeps the background
// of the type 2 example before it, the panel's cyan or, after a " ? ", light grey. The
// panel stands at (6, 7): its column 56 is screen column 61, its row 7 screen row 13.
TEST(SingleProblemsTraining, ExplanationPanelWordsKeepTheBackgroundBeforeThem) {
  TestConsole console;
  kit::AppFrame(3, true);
  // Two operators, then Esc at the type; the status line of each choice is kept.
  console.Key('2').Key(kit::kEsc);
  std::string operatorsStatus, typeStatus;
  console.OnKeyRead(
      [&](TestConsole& c) { (c.KeysRead() == 0 ? operatorsStatus : typeStatus) = c.Row(25); });
  SingleProblemsTraining();
  EXPECT_EQ(operatorsStatus, " B i t t e   w ä h l e n  . . ." + std::string(49, ' '));
  EXPECT_EQ(typeStatus, "B i t t e   w ä h l e n  . . ." + std::string(50, ' '));
  // The type 2 examples end in column 53; "Summe" .. "Quotient" follow at column 61.
  kit::testing::ExpectCells(console, {{37, 13, "14  +   ?   =  37", kit::kExampleAttr},
                                      {61, 13, "Summe ", 0x3E},
                                      {65, 13, "e", 0x3E},
                                      {36, 15, " ? ", kit::kWrongAnswerAttr},
                                      {39, 15, "  -  19   =  18", kit::kExampleAttr},
                                      {61, 15, "Differenz ", 0x3E},
                                      {69, 15, "z", 0x3E},
                                      {36, 17, " 7  *  12   =  ", kit::kExampleAttr},
                                      {51, 17, " ? ", kit::kWrongAnswerAttr},
                                      {61, 17, "Produkt ", 0x7E},
                                      {67, 17, "t", 0x7E},
                                      {37, 19, "56  :   ?   =   7", kit::kExampleAttr},
                                      {61, 19, "Quotient ", 0x3E},
                                      {68, 19, "t", 0x3E}});
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(SingleProblemsTraining, OneOrTwoOperatorsNeverAskMaxMal) {
  TestConsole console;
  kit::AppFrame(3, true);
  // Two operators, type 1; MaxPlus 24 is refused and read again, then 40; grading off.
  console.Keys(Script({"2", "1", "24", kit::kEnter, "40", kit::kEnter, "N", kit::kEnter, "x"}));
  AnswerExpressions(console, 0, {kit::kEsc});
  SingleProblemsTraining();
  EXPECT_EQ(console.Text(3, 5, 33), "Maximal-Glied bei Plus/Minus:  40");
  EXPECT_EQ(console.Text(50, 5, 10), std::string(10, ' '));  // no "Mal/Durch:"
  for (int number = 1; number <= kSingleProblems; ++number) {
    const kit::GridPlace at = kSingleExpressionGrid.Place(number);
    EXPECT_EQ(console.Text(at.column + 25, at.row, 7), "Richtig") << number;
    EXPECT_EQ(console.Attr(at.column + 25, at.row), 10);
    const std::string op = console.Text(at.column + 5, at.row, 3);
    EXPECT_TRUE(op == " + " || op == " - ") << op;
  }
  EXPECT_EQ(console.Text(1, 25, 28), " N o c h m a l   .  .  .  ? ");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(SingleProblemsTraining, MaxMalIsReadAgainUntilWithinTheBound) {
  TestConsole console;
  kit::AppFrame(3, true);
  // MaxPlus 25 allows MaxMal 10..12: 9 and 13 are refused, 12 is taken; Esc at grading.
  console.Keys(Script({"4", "3", "25", kit::kEnter, "9", kit::kEnter, "13", kit::kEnter}));
  std::string bound;
  console.OnKeyRead([&](TestConsole& c) {
    if (c.KeysRead() == 6) bound = c.Row(25);
  });
  console.Keys(Script({"12", kit::kEnter, kit::kEsc}));
  SingleProblemsTraining();
  EXPECT_EQ(bound.find(" Bitte  Z a h l  von  10 . . 12  eingeben!"), 0u) << bound;
  EXPECT_EQ(console.Text(50, 5, 14), "Mal/Durch:  12");
  EXPECT_EQ(console.Attr(62, 5), 11);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(SingleProblemsTraining, MarksPointsAndTheOldSettingsAtTheRepeatQuestion) {
  TestConsole console;
  console.SetTime(8, 0, 0);
  kit::AppFrame(3, true);
  // Type 2 moves the asked number; every fourth answer is wrong: 12 of 16 points. At the
  // question an extended key whose scan code is "N" is consumed whole; "a" keeps the
  // settings, which are shown, and Esc leaves at grading.
  console.Keys(Script({"1", "2", "50", kit::kEnter, kit::kEnter, "x"}));
  AnswerExpressions(console, 4, Script({platform::keys::Extended('N'), "a", kit::kEsc}));
  SingleProblemsTraining();
  EXPECT_EQ(console.Text(3, 4, 28), "Anzahl Operatoren (1..4): 1 ");
  EXPECT_EQ(console.Text(40, 4, 6), "Typ: 2");
  EXPECT_EQ(console.Text(3, 5, 32), "Maximal-Glied bei Plus/Minus: 50");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(SingleProblemsTraining, GradedSeriesIsEvaluatedWithTheOperandAllowance) {
  TestConsole console;
  console.SetTime(8, 0, 0);
  kit::AppFrame(3, true);
  console.Keys(Script({"2", "1", "50", kit::kEnter, kit::kEnter, "x"}));
  AnswerExpressions(console, 4, {kit::kEsc});
  SingleProblemsTraining();
  EXPECT_EQ(console.Text(3, 4, 14), " MaxPlus ( 50)");
  EXPECT_EQ(console.Text(3, 5, 22), std::string(22, ' '));  // no MaxMal; the panel follows
  EXPECT_NE(console.Row(5).find("12 von 16 Punkten"), std::string::npos) << console.Dump();
  EXPECT_NE(console.Row(6).find("Zeitstrafe von  0 Punkt(en)!"), std::string::npos);
  const kit::GridPlace fourth = kSingleExpressionGrid.Place(4);
  EXPECT_EQ(console.Text(fourth.column + 25, fourth.row, 3), " f(");
  EXPECT_EQ(console.Attr(fourth.column + 25, fourth.row), 116);
}

}  // namespace
}  // namespace arithmetic
