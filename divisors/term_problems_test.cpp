#include "divisors/term_problems.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "divisors/term_notes_line.h"
#include "kit/app_frame.h"
#include "kit/keys.h"
#include "kit/test_screen.h"
#include "platform/cp437.h"
#include "platform/test_console.h"

namespace divisors {
namespace {

using kit::testing::Script;
using platform::TestConsole;

TEST(ReadNotesLine, OverwritesMovesAndEndsWithEnter) {
  TestConsole console;
  // "12+3", Left twice, "x" over the "+", Backspace blanks it again, Right twice, "5"
  // fills the last place; "6" beyond the line and "~" above "}" are ignored.
  console.Keys(Script({"12+3", platform::keys::Extended(kit::kScanLeft),
                       platform::keys::Extended(kit::kScanLeft), "x", kit::kBackspace,
                       platform::keys::Extended(kit::kScanRight),
                       platform::keys::Extended(kit::kScanRight), "56", "~", kit::kEnter}));
  ReadNotesLine(10, 9, 5);
  EXPECT_EQ(console.Text(10, 9, 6), "12 35 ");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(TermProblemsSettings, CountsAndAllowances) {
  const int expression[] = {16, 16, 12, 10, 8, 8, 8}, words[] = {15, 12, 8, 8};
  TermProblemsSettings settings;
  for (int members = 3; members <= 9; ++members) {
    settings.members = members;
    EXPECT_EQ(settings.ProblemCount(), expression[members - 3]) << members;
  }
  settings.type = 2;
  for (int members = 3; members <= 6; ++members) {
    settings.members = members;
    EXPECT_EQ(settings.ProblemCount(), words[members - 3]) << members;
  }
  const double allowances[2][3] = {{6, 8, 10}, {10, 12, 14}};
  for (int type = 1; type <= 2; ++type)
    for (int level = 1; level <= 3; ++level) {
      settings.type = type;
      settings.level = level;
      EXPECT_EQ(settings.Allowance(), allowances[type - 1][level - 1]);
    }
}

TEST(NextTermRow, BelowTheLastRowOrBackToTheTop) {
  EXPECT_EQ(NextTermRow(9, 1, 2, 21), 10);
  EXPECT_EQ(NextTermRow(13, 1, 2, 21), 14);  // below a three-row solution
  EXPECT_EQ(NextTermRow(21, 1, 2, 21), 0);   // passes 21
  EXPECT_EQ(NextTermRow(19, 1, 5, 21), 0);   // would end below row 23
  EXPECT_EQ(NextTermRow(9, 2, 2, 21), 11);   // sentences keep a row between them
}

TEST(TermProblemsTraining, SettingsAreAskedAndRefusedKeysIgnored) {
  TestConsole console;
  kit::AppFrame(3, true);
  // Level 4 and "x" are ignored, level 2; type 3 ignored, type 2; members 7 and 2 are
  // beyond 3..6, then 4; Esc at the grading question.
  console.Keys(Script({"4", "x", "2", "3", "2", "7", "2", "4", kit::kEsc}));
  std::string status;
  console.OnKeyRead([&](TestConsole& c) {
    if (c.KeysRead() == 5) status = c.Row(25);
  });
  TermProblemsTraining();
  EXPECT_EQ(status.find("B i t t e  Zahl  von  3 . . 6   eingeben !"), 0u) << status;
  EXPECT_EQ(console.Text(3, 4, 29), "Schwierigkeitsstufe (1..3): 2");
  EXPECT_EQ(console.Text(40, 4, 6), "Typ: 2");
  EXPECT_EQ(console.Text(3, 5, 21), "Anzahl der Glieder: 4");
  EXPECT_EQ(console.Text(28, 5, 23), "Anzahl der Aufgaben: 12");
  EXPECT_EQ(console.Attr(49, 5), 11);
  EXPECT_NE(console.Row(2).find("T  E  R  M  A  U  F  G  A  B  E  N"), std::string::npos);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// Works out a term as the screen shows it ("7 * (37 - (19 + 16))").
class Evaluator {
 public:
  explicit Evaluator(std::string text) : text_(std::move(text)) {}
  long Sum() {
    long value = Product();
    for (Skip(); Peek('+') || Peek('-'); Skip()) {
      const char op = text_[at_++];
      const long next = Product();
      value = op == '+' ? value + next : value - next;
    }
    return value;
  }

 private:
  long Product() {
    long value = Factor();
    for (Skip(); Peek('*') || Peek(':'); Skip()) {
      const char op = text_[at_++];
      const long next = Factor();
      value = op == '*' ? value * next : value / next;
    }
    return value;
  }
  long Factor() {
    Skip();
    if (Peek('(')) {
      ++at_;
      const long value = Sum();
      Skip();
      ++at_;
      return value;
    }
    long value = 0;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
      value = value * 10 + (text_[at_++] - '0');
    return value;
  }
  void Skip() {
    while (Peek(' ')) ++at_;
  }
  bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
  std::string text_;
  size_t at_ = 0;
};

// Runs a type 1 series without grading at level with members from the menu's frame. Once
// the keys are used up, at each notes line answer(console, notes column, notes row) reads
// the screen and types the notes and the answer; the repeat question gets Esc. everyKey,
// when given, sees the screen at every key read.
void RunExpressionSeries(TestConsole& console, const char* level, int members,
                         const std::function<void(TestConsole&, int column, int row)>& answer,
                         const std::function<void(const TestConsole&)>& everyKey = {}) {
  kit::AppFrame(3, true);
  console.Keys(Script({level, "1", static_cast<char>('0' + members), "N", kit::kEnter, "x"}));
  console.OnKeyRead([&](TestConsole& c) {
    if (everyKey) everyKey(c);
    if (c.KeysLeft() > 0) return;
    const int column = c.screen().CursorScreenColumn(), row = c.screen().CursorScreenRow();
    if (c.Text(column - 8, row, 8) != "Notizen:") {
      c.Keys({kit::kEsc});  // the repeat question
      return;
    }
    answer(c, column, row);
  });
  TermProblemsTraining();
}

// On the green bar the numbers and operators are white and the parentheses yellow; the
// " = " after the term is white again, also after a closing parenthesis.
TEST(TermProblemsTraining, TheEqualsSignAfterATermIsWhite) {
  constexpr int kBarAttr = 47, kParenAttr = 46;
  int endingInParenthesis = 0;
  for (int members : {3, 6}) {
    for (int seed = 0; seed < 6; ++seed) {
      SCOPED_TRACE(testing::Message() << members << " members, seed " << seed);
      TestConsole console;
      console.SetTime(10, seed, seed);
      RunExpressionSeries(console, "2", members, [&](TestConsole& c, int column, int row) {
        // The term starts 7 columns left of the notes in half columns, 5 across the width.
        const int start = column - (members <= 4 ? 7 : 5);
        const std::string term = c.Text(start, row - 1, 80 - start);
        const size_t equals = term.find(" = ");
        ASSERT_NE(equals, std::string::npos) << c.Dump();
        const int at = start + static_cast<int>(equals);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(c.Attr(at + i, row - 1), kBarAttr) << term;
        if (term[equals - 1] == ')') {
          ++endingInParenthesis;
          EXPECT_EQ(c.Attr(at - 1, row - 1), kParenAttr);
        }
        c.Keys(Script({kit::kEnter, "0", kit::kEnter}));
      });
    }
  }
  EXPECT_GT(endingInParenthesis, 0);
}

// A full-width series answered wrongly throughout: every worked solution stays whole under
// the problem, the next problem starts below it (or back at row 8), nothing reaches the
// frame.
TEST(TermProblemsTraining, WorkedSolutionsNeverRunIntoAnotherProblemOrTheFrame) {
  const std::string bottom = platform::Repeated("═", 78);
  for (int members : {5, 7, 9}) {
    for (int seed = 0; seed < 25; ++seed) {
      SCOPED_TRACE(testing::Message() << members << " members, seed " << seed);
      TestConsole console;
      console.SetTime(9, seed, seed);
      int problems = 0, previousRow = 0;
      long previousValue = 0;
      bool frameIntact = true;
      const auto checkFrame = [&](const TestConsole& c) {
        frameIntact = frameIntact && c.Text(2, 24, 78) == bottom && c.Text(80, 23, 1) == "║";
      };
      RunExpressionSeries(
          console, "3", members,
          [&](TestConsole& c, int, int row) {
            const int termRow = row - 1;
            std::string term = c.Text(5, termRow, 75);
            term = term.substr(0, term.find(" = "));
            if (problems > 0 && termRow != 8) {
              ASSERT_GT(termRow, previousRow);
              // The solution of the problem before ends right above this one, whole.
              const std::string last = c.Text(4, termRow - 1, 76);
              EXPECT_NE(last.find(" " + std::to_string(previousValue) + " "), std::string::npos)
                  << c.Dump();
              EXPECT_EQ(c.Attr(4, termRow - 1) >> 4, 4);  // on red
            }
            previousRow = termRow;
            previousValue = Evaluator(term).Sum();
            ++problems;
            c.Keys(Script({kit::kEnter, "0", kit::kEnter}));  // no value of a term is 0
          },
          checkFrame);
      EXPECT_TRUE(frameIntact);
      EXPECT_EQ(console.Text(2, 24, 78), bottom);
      TermProblemsSettings settings;
      settings.members = members;
      EXPECT_EQ(problems, settings.ProblemCount());
    }
  }
}

}  // namespace
}  // namespace divisors
