#include "arithmetic/written_training.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "arithmetic/written_layout.h"
#include "kit/app_frame.h"
#include "kit/keys.h"
#include "kit/test_screen.h"
#include "platform/test_console.h"
#include "teacher/worksheet.h"

namespace arithmetic {
namespace {

using kit::kEnter;
using kit::kEsc;
using kit::kSpace;
using kit::testing::ExpectCells;
using kit::testing::Script;
using platform::TestConsole;

// The keys that type value from the units place leftwards.
std::string Leftwards(long long value) {
  // The result stays text so that zeros survive: 83 gives "38", and 890 gives "098".
  std::string text = std::to_string(value);
  std::reverse(text.begin(), text.end());
  return text;
}

// Joins the digits found in text and skips blanks, signs and brackets, so "-  2  6  9" gives 269.
// Text without a digit gives -1, which keeps an empty field distinct from a shown 0.
long long NumberIn(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9') digits += c;
  return digits.empty() ? -1 : std::stoll(digits);
}

TEST(AdditionCost, TwoPointsAMismatchAtMostTheDigits) {
  EXPECT_EQ(AdditionCost(1, 3), 2);
  // Two mismatches would cost 4, but a problem of three digits is worth only 3.
  EXPECT_EQ(AdditionCost(2, 3), 3);
  EXPECT_EQ(AdditionCost(3, 8), 6);
  EXPECT_EQ(AdditionCost(9, 8), 8);
}

TEST(SubtractionCost, WeightedByTheSubtrahends) {
  EXPECT_EQ(SubtractionWeight(1), 1);
  EXPECT_EQ(SubtractionWeight(2), 1);
  EXPECT_EQ(SubtractionWeight(3), 2);
  EXPECT_EQ(SubtractionWeight(8), 4);
  EXPECT_EQ(SubtractionCost(1, 1, 3), 1);   // 3 / 2
  EXPECT_EQ(SubtractionCost(1, 2, 3), 3);   // 6 / 2
  EXPECT_EQ(SubtractionCost(3, 4, 8), 18);  // 36 / 2
  EXPECT_EQ(SubtractionCost(8, 4, 8), 32);  // capped at 4 * 8
  // The addition's seconds per point grow with the number of summands, while the subtraction uses
  // one constant.
  EXPECT_EQ(AdditionAllowance(2), 3.0);
  EXPECT_EQ(AdditionAllowance(10), 27.0);
}

// One addition at column 6, row 6: summands on rows 6 and 7, the rule on row 8, the entry
// on row 9 and the mark on row 10.
TEST(AskAdditionProblem, MarksTheSumPerDigit) {
  // Each row gives the keys in typing order, units first, and the points left after the cost. The
  // possible points equal digits, even where the sum has one place more than the summands.
  const struct {
    const char* name;
    teacher::AdditionProblem problem;
    int digits;
    const char* typed;  // Enter as "\r"
    int points;
    const char* markRow;  // columns 1..16 of row 10
    bool right;
  } cases[] = {
      {"right", {{697, 193}, 890}, 3, "098\r", 3, "     Richtig     ", true},
      {"a leading zero typed", {{697, 193}, 890}, 3, "0980\r", 3, "     Richtig     ", true},
      // 0089 against 890 from the left: only the third character differs.
      {"the units left out", {{697, 193}, 890}, 3, "98\r", 1, " (   8  9  0)    ", false},
      {"the digits in reading order", {{697, 193}, 890}, 3, "890\r", 0, " (   8  9  0)    ", false},
      {"Enter only", {{697, 193}, 890}, 3, "\r", 0, " (   8  9  0)    ", false},
      {"a sum of one place more", {{99, 99}, 198}, 2, "891\r", 2, "  Richtig        ", true},
      {"a wrong sum of one place more", {{99, 99}, 198}, 2, "89\r", 0, " (1  9  8)       ", false},
      // A right prefix with a surplus digit: 890 for 89 is wrong.
      {"a surplus digit", {{45, 44}, 89}, 2, "098\r", 0, " (   8  9)       ", false},
      // A sum shorter than the summands stands under the units of the entry.
      {"a short sum", {{1, 3}, 4}, 2, "5\r", 0, " (      4)       ", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestConsole console;
    console.Keys(Script({c.typed}));
    const kit::Points points = AskAdditionProblem(c.problem, 6, 6, c.digits);
    EXPECT_EQ(points.earned, c.points);
    EXPECT_EQ(points.possible, c.digits);
    // The addition is placed by its highest summand digit, so the units column depends on the
    // width: 12 for three digits, 9 for two.
    const int units = 6 + 3 * (c.digits - 1);
    EXPECT_EQ(NumberIn(console.Text(6, 6, 3 * c.digits)), c.problem.summands[0]);
    EXPECT_EQ(NumberIn(console.Text(6, 7, 3 * c.digits)), c.problem.summands[1]);
    EXPECT_EQ(console.Text(3, 7, 1), "+");
    EXPECT_EQ(console.Text(2, 8, 3 * c.digits + 3), " " + teacher::Rule(3 * c.digits + 1) + " ");
    // The entry has a place more than the summands.
    const std::string typed = c.typed;
    // Reading typed backwards from the character before "\r" gives the number as it stands on the
    // screen: "098\r" becomes 890. With Enter only, both sides are -1, which proves that the entry
    // field stayed empty.
    EXPECT_EQ(NumberIn(console.Text(units - 3 * c.digits, 9, 3 * c.digits + 1)),
              NumberIn(std::string(typed.rbegin() + 1, typed.rend())));
    EXPECT_EQ(console.Text(1, 10, 17), c.markRow);
    if (c.right) {
      // "Richtig" has seven letters and ends in the units column, so its first letter is six
      // columns to the left.
      EXPECT_EQ(console.Attr(units - 6, 10), 10);
      EXPECT_EQ(console.Text(units + 1, 9, 3), "   ");
    } else {
      EXPECT_EQ(console.Text(units + 1, 9, 3), " f ");
      EXPECT_EQ(console.Attr(units + 1, 9), 116);
      // The marked run is probed at the opening bracket, at the units digit and one column past
      // the closing bracket.
      EXPECT_EQ(console.Attr(2, 10), 116);
      EXPECT_EQ(console.Attr(units, 10), 116);
      EXPECT_EQ(console.Attr(units + 2, 10), 116);
    }
    // Either outcome has to leave the white attribute behind, or later text would take on the
    // colours of the mark.
    EXPECT_EQ(console.screen().attribute(), 15);
    // No key may be left over, otherwise the next prompt of a series would swallow part of this
    // answer.
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

// One subtraction with its units on column 15 of row 7: the minuend on row 7, the
// subtrahends below with their minus signs on column 15 - 3d, then the rule, the entry
// and the mark.
TEST(AskSubtractionProblem, MarksTheDifferenceWithTheSubtrahendsWeight) {
  // possible is the weight times the digits: 3 for one subtrahend, 6 for three. The minuend,
  // subtrahends and difference are fixed, so each cost can be worked out by hand.
  const struct {
    const char* name;
    teacher::SubtractionProblem problem;
    int digits;
    const char* typed;  // Enter as "\r"
    int points, possible;
  } cases[] = {
      {"right", {352, {269}, 83}, 3, "38\r", 3, 3},
      {"right with a leading zero", {352, {269}, 83}, 3, "380\r", 3, 3},
      // 3 against 83: one wrong and one missing character, 3 * 2 / 2 points.
      {"the tens left out", {352, {269}, 83}, 3, "3\r", 0, 3},
      {"Enter only", {352, {269}, 83}, 3, "\r", 0, 3},
      // 80 for 8: the surplus digit costs 3 / 2 points.
      {"a surplus digit", {358, {350}, 8}, 3, "08\r", 2, 3},
      // Three subtrahends weigh 2 a digit: one mismatch costs 3 of 6.
      {"three subtrahends, one wrong digit", {645, {100, 200, 300}, 45}, 3, "55\r", 3, 6},
      {"three subtrahends, right", {645, {100, 200, 300}, 45}, 3, "54\r", 6, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestConsole console;
    console.Keys(Script({c.typed}));
    const kit::Points points = AskSubtractionProblem(c.problem, 15, 7, c.digits);
    EXPECT_EQ(points.earned, c.points);
    EXPECT_EQ(points.possible, c.possible);
    const int n = static_cast<int>(c.problem.subtrahends.size());
    // Ten columns, 6 to 15, hold three digits and one more place on the left, where a wider
    // minuend would begin.
    EXPECT_EQ(NumberIn(console.Text(6, 7, 10)), c.problem.minuend);
    for (int i = 1; i <= n; ++i) {
      EXPECT_EQ(console.Text(6, 7 + i, 1), "-");
      // Starts one column after the minus sign and ends in the units column.
      EXPECT_EQ(NumberIn(console.Text(7, 7 + i, 9)), c.problem.subtrahends[i - 1]);
    }
    EXPECT_EQ(console.Text(6, 8 + n, 10), teacher::Rule(10));
    const int entryRow = 9 + n;
    // Full points identify a right answer, because even the cheapest mistake costs a point: 3 * 1
    // * 1 / 2 = 1.
    const bool right = c.points == c.possible;
    if (right) {
      EXPECT_EQ(console.Text(9, entryRow + 1, 7), "Richtig");
      EXPECT_EQ(console.Attr(9, entryRow + 1), 10);
      EXPECT_EQ(console.Text(16, entryRow, 3), "   ");
    } else {
      EXPECT_EQ(console.Text(16, entryRow, 3), " f ");
      EXPECT_EQ(console.Attr(16, entryRow), 116);
      // The difference under the entry, units under units, on a grey run from the minus
      // signs' column.
      const std::string difference = std::to_string(c.problem.difference);
      // Each digit takes three cells with its figure in the last, so 83 fills columns 10 to 15 as
      // "  8  3". The expected text is built for differences of one or two digits, which covers
      // the wrong answers in the table; a longer one would need more spacing.
      EXPECT_EQ(console.Text(16 - 3 * static_cast<int>(difference.size()), entryRow + 1,
                             3 * static_cast<int>(difference.size())),
                "  " + std::string(1, difference[0]) +
                    (difference.size() > 1 ? "  " + difference.substr(1) : ""));
      EXPECT_EQ(console.Text(15, entryRow + 1, 1), difference.substr(difference.size() - 1));
      EXPECT_EQ(console.Attr(6, entryRow + 1), 116);
      EXPECT_EQ(console.Attr(15, entryRow + 1), 116);
      // The coloured run must end in the units column, so the next cell still has the attribute 7.
      EXPECT_EQ(console.Attr(16, entryRow + 1), 7);
    }
    EXPECT_EQ(console.screen().attribute(), 15);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST(AskSubtractionProblem, AWiderMinuendStartsInTheColumnOfTheMinusSigns) {
  TestConsole console;
  // 50 typed from the units place leftwards is 0, then 5.
  console.Type("05").Key(kEnter);
  // 99 + 98 + 50 = 247 with two places.
  const kit::Points points = AskSubtractionProblem({247, {99, 98}, 50}, 12, 6, 2);
  EXPECT_EQ(points.earned, 2);
  // Two places put the minus signs at 12 - 3 * 2 = 6. The minuend's row has no sign, so its third
  // digit can use that column.
  EXPECT_EQ(console.Text(6, 6, 7), "2  4  7");
  EXPECT_EQ(console.Text(6, 7, 7), "-  9  9");
  EXPECT_EQ(console.Text(6, 8, 7), "-  9  8");
  EXPECT_EQ(console.Text(6, 10, 7), "   5  0");
}

// A pupil at the console: once the scripted keys are used up, reads the problem whose
// entry the cursor stands on, answers it as answering says and after the last problem
// types the keys of afterwards.
class ColumnPupil {
 public:
  // The numbers above the entry (the minuend or first summand first) and the result.
  struct Problem {
    // Filled from top to bottom as the rows are read.
    std::vector<long long> numbers;
    long long result = 0;
  };
  using Reading = std::function<Problem(const TestConsole&, int units, int entryRow)>;
  using Answering = std::function<std::string(int index, const Problem& shown)>;

  ColumnPupil(TestConsole& console, int problems, Reading reading, Answering answering,
              std::vector<int> afterwards, double secondsPerAnswer = 0)
      : answering_(std::move(answering)), afterwards_(std::move(afterwards)) {
    // The handler captures this along with copies of the parameters. The pupil must therefore stay
    // alive and in place for as long as the console reads keys.
    console.OnKeyRead([=](TestConsole& c) {
      // While keys are queued there is nothing to supply. This covers the script at the start and
      // also the later digits of an answer, which is queued as a whole.
      if (c.KeysLeft() > 0) return;
      // Reached on the first read with an empty queue after the last answer. Clearing the list
      // makes the closing keys go out once, so a training that keeps reading gets no second Esc
      // from here.
      if (static_cast<int>(shown.size()) == problems) {
        c.Keys(afterwards_);
        afterwards_.clear();
        return;
      }
      // The training waits with its cursor in the units column of the entry, and both readers work
      // out the other positions from that point.
      const int units = c.screen().CursorColumn(), row = c.screen().CursorScreenRow();
      entries.push_back({units, row});
      shown.push_back(reading(c, units, row));
      // The problem is already recorded but no answer is queued, so the hook sees the screen as
      // the pupil would. Its index counts from 0.
      if (beforeAnswer) beforeAnswer(c, static_cast<int>(shown.size()) - 1);
      // The clock moves before the answer is queued, so the thinking time falls inside the timed
      // series.
      c.AdvanceClock(secondsPerAnswer);
      c.Type(answering_(static_cast<int>(shown.size()) - 1, shown.back())).Key(kEnter);
    });
  }

  std::vector<Problem> shown;
  std::vector<ProblemPlace> entries;  // where the cursor stood: units column, entry row
  // Optional; it is called only when set.
  std::function<void(TestConsole&, int index)> beforeAnswer;

 private:
  Answering answering_;
  std::vector<int> afterwards_;
};

ColumnPupil::Reading ReadAddition(int summands, int digits) {
  return [=](const TestConsole& c, int units, int entryRow) {
    ColumnPupil::Problem problem;
    // The rule is directly above the entry and the summands are above the rule. With two summands
    // and the entry on row 9, this reads rows 6 and 7.
    for (int row = entryRow - 1 - summands; row < entryRow - 1; ++row) {
      // The field runs from the highest summand digit to the units, which leaves out the plus sign
      // and neighbouring problems: columns 6 to 12 for three digits with units on 12.
      problem.numbers.push_back(NumberIn(c.Text(units - 3 * (digits - 1), row, 3 * digits - 2)));
      problem.result += problem.numbers.back();
    }
    return problem;
  };
}

ColumnPupil::Reading ReadSubtraction(int subtrahends, int digits) {
  return [=](const TestConsole& c, int units, int entryRow) {
    ColumnPupil::Problem problem;
    // Going up from the entry come the rule, the subtrahends and then the minuend: entry row 10
    // with one subtrahend gives row 7.
    const int minuendRow = entryRow - 2 - subtrahends;
    // The minuend may have one place more than the subtrahends, so its field starts three columns
    // further left. Reading it too narrowly would drop the leading digit and make the pupil's
    // answer wrong.
    problem.numbers.push_back(NumberIn(c.Text(units - 3 * digits, minuendRow, 3 * digits + 1)));
    problem.result = problem.numbers.back();
    for (int row = minuendRow + 1; row < entryRow - 1; ++row) {
      problem.numbers.push_back(NumberIn(c.Text(units - 3 * (digits - 1), row, 3 * digits - 2)));
      problem.result -= problem.numbers.back();
    }
    return problem;
  };
}

// The index is ignored, so each problem is answered correctly.
std::string RightAnswer(int, const ColumnPupil::Problem& problem) {
  return Leftwards(problem.result);
}

// The trainings on the test console, entered from the written-arithmetic menu's frame.
class WrittenTrainingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console.SetTime(11, 20, 5, 17);
    kit::AppFrame(3, true);
  }

  // Keeps the screen as it stands before the key of index (0-based) is read.
  void KeepScreenBeforeKey(int index) {
    console.OnKeyRead([this, index](TestConsole& c) {
      // KeysRead counts the keys already taken, so index 0 catches the screen before the first
      // key.
      if (c.KeysRead() == index)
        for (int row = 1; row <= 25; ++row) kept[row] = c.Row(row);
    });
  }

  TestConsole console;
  // Screen rows count from 1, so element 0 stays empty and a row number can be used directly as
  // the index.
  std::string kept[26];
};

TEST_F(WrittenTrainingTest, AdditionChoiceScreenRefusesCountsOutsideTwoToTen) {
  // 1 and 11 summands are asked again; the level key 8 is ignored.
  console.Keys(Script({"1", kEnter, "11", kEnter, "3", kEnter, "8", "4", kEsc}));
  // The first screen has to be kept here, because the dots of the empty count field are
  // overwritten once a number is typed.
  KeepScreenBeforeKey(0);
  WrittenAdditionTraining();

  EXPECT_NE(kept[2].find("S C H R I F T L - A D D I T I O N"), std::string::npos);
  EXPECT_NE(kept[4].find("Summanden (2..10): .. "), std::string::npos);
  EXPECT_EQ(console.Text(3, 4, 18), "Summanden (2..10):");
  EXPECT_EQ(console.Text(28, 4, 27), "Schwierigkeitsstufe (1..7):");
  EXPECT_EQ(console.Attr(28, 4), 15);
  EXPECT_EQ(kept[25].find("B i t t e   w ä h l e n  . . ."), 0u);
  ExpectCells(console, {{29, 8, "<  B e i s p i e l e  >", 63},
                        {12, 10, "2 Summanden", 0x3E},
                        {32, 10, "3  Summanden", 0x3E},
                        {55, 10, "4  Summanden", 0x3E},
                        {12, 11, "Stufe: 2", 0x3E},
                        {32, 11, "Stufe: 4", 0x3E},
                        {55, 11, "Stufe: 4", 0x3E},
                        {12, 13, "   6  9  7", 63},
                        {12, 14, "+  1  9  3", 63},
                        {12, 16, "   8  9  0", 63},
                        {32, 16, teacher::Rule(13), 63},
                        {32, 17, "1  8  3  4  2", 63},
                        {55, 13, "      2  9  7", 63},
                        {55, 16, "+  3  8  8  0", 63},
                        {55, 17, teacher::Rule(13), 63},
                        {55, 18, "   6  0  2  4", 63}});
  // The accepted count and the level in light cyan, then the grading question.
  EXPECT_EQ(console.Text(22, 4, 2), "3 ");
  EXPECT_EQ(console.Attr(22, 4), 11);
  EXPECT_EQ(console.Text(56, 4, 1), "4");
  EXPECT_EQ(console.Attr(56, 4), 11);
  EXPECT_EQ(console.Text(60, 4, 15), "Benotung (J/N):");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(WrittenTrainingTest, GradedAdditionSeriesFillsThreeBandsAndIsEvaluated) {
  // Two summands of two digits: 21 problems in three bands of seven; two are answered
  // with Enter only, each taking the pupil 10 s.
  ColumnPupil pupil(
      console, 21, ReadAddition(2, 2),
      [](int index, const ColumnPupil::Problem& p) {
        // These are the fifth and sixteenth problems. An empty answer misses at least one digit,
        // which costs 2, and the cap is also 2. Each therefore loses both points whatever the
        // random sum is, leaving 42 - 4 = 38.
        return index == 4 || index == 15 ? std::string() : Leftwards(p.result);
      },
      {kEsc}, 10);
  std::string legend, status, escHint;
  pupil.beforeAnswer = [&](TestConsole& c, int index) {
    // The legend, status line and empty Esc hint are taken at the first problem, because the
    // evaluation later writes over rows 5 and 25.
    if (index > 0) return;
    legend = c.Text(3, 5, 76);
    status = c.Row(25);
    escHint = c.Text(65, 2, 14);
  };
  // Enter alone at the grading question keeps the series graded. The x is the last scripted key;
  // after it the pupil answers.
  console.Keys(Script({"2", kEnter, "1", kEnter, "x"}));
  WrittenAdditionTraining();

  // ASSERT ends the test on a wrong count, before the loop indexes the places with it.
  ASSERT_EQ(pupil.shown.size(), 21u);
  const std::vector<ProblemPlace> places = ProblemPlaces(AdditionLayout(2, 2));
  for (size_t i = 0; i < pupil.shown.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const ColumnPupil::Problem& p = pupil.shown[i];
    // An addition's place names its highest summand digit, and with two digits the units are one
    // pitch of 3 to the right. The entry is three rows down, below two summands and the rule.
    EXPECT_EQ(pupil.entries[i].column, places[i].column + 3);
    EXPECT_EQ(pupil.entries[i].row, places[i].row + 3);
    for (long long summand : p.numbers) EXPECT_TRUE(summand >= 1 && summand <= 99) << summand;
    const int units = pupil.entries[i].column, markRow = pupil.entries[i].row + 1;
    if (i == 4 || i == 15) {
      EXPECT_EQ(console.Text(units + 1, markRow - 1, 3), " f ");
      EXPECT_EQ(NumberIn(console.Text(units - 7, markRow, 11)), p.result);
    } else {
      EXPECT_EQ(console.Text(units - 7, markRow, 9), " Richtig ");
    }
  }
  EXPECT_EQ(legend, " Korrektur mit  [←]         ===>       Ende einer Zahlenreihe  m i t  <RET> ");
  EXPECT_EQ(status.find("Bitte   r e c h n e n   .  .   die  Z e i t  läuft !"), 0u);
  EXPECT_EQ(escHint, std::string(14, ' '));
  // 38 of 42 points in 210 s; 3 s a point grant 126 s: round((70 - 42) / 5) = 6 points
  // are lost, 32 remain.
  EXPECT_NE(console.Row(5).find("38 von 42 Punkten wurden in  3:30 Minuten erreicht"),
            std::string::npos)
      << console.Dump();
  EXPECT_NE(console.Row(6).find("abzüglich einer Zeitstrafe von  6 Punkt(en)!"), std::string::npos);
  EXPECT_NE(console.Row(7).find("Das entspricht der Note:  gut  ( minus )"), std::string::npos);
  // The graded series pauses for ten seconds at its evaluation; the ungraded one below does not
  // pause.
  EXPECT_EQ(console.PausedMilliseconds(), 10000);
  EXPECT_EQ(console.Text(1, 25, 37), " N e u e  Berechnung mit . . . <LEER>");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(WrittenTrainingTest, TenSummandsOfEightDigitsGiveTwoProblems) {
  ColumnPupil pupil(console, 2, ReadAddition(10, 8), RightAnswer, {kSpace, kEsc});
  // N declines the grading and Enter follows it, one key more than in the graded series.
  console.Keys(Script({"10", kEnter, "5", "N", kEnter, "x"}));
  WrittenAdditionTraining();
  ASSERT_EQ(pupil.shown.size(), 2u);
  // Eight digits starting in column 6 put the units at 6 + 3 * 7 = 27.
  EXPECT_EQ(pupil.entries[0].column, 27);
  EXPECT_EQ(pupil.entries[0].row, 19);
  EXPECT_EQ(pupil.entries[1].column, 76);
  for (const ColumnPupil::Problem& p : pupil.shown) EXPECT_EQ(p.numbers.size(), 10u);
  // No grading: straight to the question; Space brings the choice screen back.
  EXPECT_EQ(console.PausedMilliseconds(), 0);
  EXPECT_EQ(console.Text(3, 4, 18), "Summanden (2..10):");
  EXPECT_EQ(console.Text(12, 16, 10), "   8  9  0");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(WrittenTrainingTest, GradedSubtractionSeriesOfOneSubtrahend) {
  // One subtrahend of two digits: 18 problems worth 2 points each; one wrong digit costs
  // one point.
  ColumnPupil pupil(console, 18, ReadSubtraction(1, 2),
                    [](int index, const ColumnPupil::Problem& p) {
                      if (index != 7) return Leftwards(p.result);
                      std::string keys = Leftwards(p.result);
                      // The first key is the units digit. Raising it by one, with 9 going to 0,
                      // gives exactly one wrong digit without touching the tens, so the cost is 3
                      // * 1 * 1 / 2 = 1 and 35 of 36 points remain.
                      keys[0] = keys[0] == '9' ? '0' : static_cast<char>(keys[0] + 1);
                      return keys;
                    },
                    {kEsc});
  // Both settings are single keys that need no Enter; the Enter here answers the grading question.
  console.Keys(Script({"1", "2", kEnter, "x"}));
  WrittenSubtractionTraining();

  ASSERT_EQ(pupil.shown.size(), 18u);
  const std::vector<ProblemPlace> places = ProblemPlaces(SubtractionLayout(1, 2));
  for (size_t i = 0; i < pupil.shown.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const ColumnPupil::Problem& p = pupil.shown[i];
    // A subtraction's place already names the units column, so nothing is added, unlike the
    // addition.
    EXPECT_EQ(pupil.entries[i].column, places[i].column);
    EXPECT_EQ(pupil.entries[i].row, places[i].row + 3);
    // The lower bound of 1 means that a difference of zero must not be set.
    EXPECT_TRUE(p.result >= 1 && p.result <= 99) << p.result;
    const int units = pupil.entries[i].column, row = pupil.entries[i].row;
    if (i == 7) {
      EXPECT_EQ(console.Text(units + 1, row, 3), " f ");
      EXPECT_EQ(NumberIn(console.Text(units - 6, row + 1, 7)), p.result);
    } else {
      EXPECT_EQ(console.Text(units - 6, row + 1, 7), "Richtig");
    }
  }
  // The evaluation replaces the two setting prompts with a short summary, counts in light cyan and
  // labels in white.
  EXPECT_EQ(console.Text(3, 4, 22), "1 Subtrah.   2 St.    ");
  EXPECT_EQ(console.Attr(3, 4), 11);
  EXPECT_EQ(console.Attr(4, 4), 15);
  EXPECT_NE(console.Row(5).find("35 von 36 Punkten"), std::string::npos) << console.Dump();
  EXPECT_NE(console.Row(7).find("Das entspricht der Note:  sehr gut"), std::string::npos);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(WrittenTrainingTest, FiveSubtrahendsOfSixDigitsReach108PointsInsideTheEvaluation) {
  // Six problems in two bands, each worth 3 x 6 points, all right.
  ColumnPupil pupil(console, 6, ReadSubtraction(5, 6), RightAnswer, {kEsc}, 30);
  console.Keys(Script({"5", "6", kEnter, "x"}));
  WrittenSubtractionTraining();
  ASSERT_EQ(pupil.shown.size(), 6u);
  // The panel reaches one column further left for each column the line needs beyond 50.
  ExpectCells(console, {{23, 5, " ║ 108 von 108 Punkten wurden in  3:00 Minuten erreicht║ "},
                        {24, 4, "╔"},
                        {24, 8, "╚"},
                        {28, 7, "Das entspricht der Note:  sehr gut "}});
  EXPECT_EQ(console.Attr(26, 5), 0x5E);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(WrittenTrainingTest, SubtractionChoiceScreenAsksByKeys) {
  // 9 subtrahends and 1 digit are ignored.
  console.Keys(Script({"9", "3", "1", "5", kEsc}));
  WrittenSubtractionTraining();
  EXPECT_NE(console.Row(2).find("S C H R I F T L - S U B T R A K T I O N"), std::string::npos);
  EXPECT_EQ(console.Text(3, 4, 28), "Wieviel Subtrahenden (1..8):");
  EXPECT_EQ(console.Attr(3, 4), 15);
  EXPECT_EQ(console.Text(36, 4, 15), "Stellen (2..8):");
  // The accepted key is shown where ChooseSettings waited for it, one blank after the prompt; the
  // refused 9 must leave no trace.
  EXPECT_EQ(console.Text(32, 4, 1), "3");
  EXPECT_EQ(console.Attr(32, 4), 11);
  EXPECT_EQ(console.Text(52, 4, 1), "5");
  EXPECT_EQ(console.Attr(52, 4), 11);
  EXPECT_EQ(console.Text(60, 4, 15), "Benotung (J/N):");
  // The subtraction teacher's examples.
  EXPECT_EQ(console.Text(29, 8, 23), "<  B e i s p i e l e  >");
  EXPECT_EQ(console.Text(12, 14, 10), "-  2  6  9");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(WrittenTrainings, EscLeavesAtEveryPromptBeforeTheProblems) {
  // Each script ends with Esc one prompt later than the one before it, apart from the row that
  // adds refused keys to the subtraction.
  const struct {
    void (*training)();
    std::vector<int> keys;
  } cases[] = {
      {WrittenAdditionTraining, Script({kEsc})},
      {WrittenAdditionTraining, Script({"4", kEnter, kEsc})},
      {WrittenAdditionTraining, Script({"4", kEnter, "2", kEsc})},
      {WrittenAdditionTraining, Script({"4", kEnter, "2", kEnter, kEsc})},
      {WrittenSubtractionTraining, Script({kEsc})},
      {WrittenSubtractionTraining, Script({"3", kEsc})},
      {WrittenSubtractionTraining, Script({"3", "9", "1", "4", kEsc})},
      {WrittenSubtractionTraining, Script({"3", "4", kEnter, kEsc})},
  };
  for (const auto& c : cases) {
    TestConsole console;
    console.Keys(c.keys);
    c.training();
    // If a training left too early, its remaining keys would stay unread and be counted here.
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

}  // namespace
}  // namespace arithmetic
