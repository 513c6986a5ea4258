#include "arithmetic/times_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kit/app_frame.h"
#include "kit/keys.h"
#include "kit/test_screen.h"
#include "platform/random.h"
#include "platform/test_console.h"

namespace arithmetic {
namespace {

using kit::testing::ExpectCells;
using platform::TestConsole;

constexpr TimesTableType kTypes[] = {TimesTableType::kMultiplication, TimesTableType::kDivision,
                                     TimesTableType::kMixed};

TEST(DrawTimesTableProblems, FactorsStayInTheLevelRangesAndCoverThem) {
  const struct {
    int level;
    int firstLow, firstHigh, secondLow, secondHigh;
  } ranges[] = {{1, 2, 10, 2, 10}, {2, 2, 10, 11, 20}, {3, 11, 20, 11, 20}};
  for (const auto& range : ranges) {
    SCOPED_TRACE(range.level);
    std::set<int> firsts, seconds;
    for (uint64_t seed = 0; seed < 300; ++seed) {
      platform::SeedRandom(seed);
      for (const TimesTableProblem& p :
           DrawTimesTableProblems(range.level, TimesTableType::kMixed)) {
        firsts.insert(p.firstFactor);
        seconds.insert(p.secondFactor);
      }
    }
    // Every value of the range occurs, none outside it (so never the factor 1).
    EXPECT_EQ(*firsts.begin(), range.firstLow);
    EXPECT_EQ(*firsts.rbegin(), range.firstHigh);
    EXPECT_EQ(static_cast<int>(firsts.size()), range.firstHigh - range.firstLow + 1);
    EXPECT_EQ(*seconds.begin(), range.secondLow);
    EXPECT_EQ(*seconds.rbegin(), range.secondHigh);
    EXPECT_EQ(static_cast<int>(seconds.size()), range.secondHigh - range.secondLow + 1);
  }
}

TEST(DrawTimesTableProblems, NoPairTwiceInEitherOrderOrKind) {
  for (int level = 1; level <= 3; ++level) {
    for (TimesTableType type : kTypes) {
      for (uint64_t seed = 0; seed < 200; ++seed) {
        platform::SeedRandom(seed);
        const std::vector<TimesTableProblem> problems = DrawTimesTableProblems(level, type);
        ASSERT_EQ(static_cast<int>(problems.size()), kTimesTableProblems);
        std::set<std::pair<int, int>> pairs;
        for (const TimesTableProblem& p : problems)
          pairs.insert(std::minmax(p.firstFactor, p.secondFactor));
        EXPECT_EQ(static_cast<int>(pairs.size()), kTimesTableProblems)
            << "level " << level << ", seed " << seed;
      }
    }
  }
}

TEST(DrawTimesTableProblems, KindsFollowTheType) {
  platform::SeedRandom(7);
  for (const TimesTableProblem& p : DrawTimesTableProblems(2, TimesTableType::kMultiplication))
    EXPECT_FALSE(p.division);
  for (const TimesTableProblem& p : DrawTimesTableProblems(2, TimesTableType::kDivision))
    EXPECT_TRUE(p.division);
  const std::vector<TimesTableProblem> mixed = DrawTimesTableProblems(2, TimesTableType::kMixed);
  for (int number = 1; number <= kTimesTableProblems; ++number)
    EXPECT_EQ(mixed[number - 1].division, number % 2 == 0) << number;
}

TEST(TimesTableProblem, ExpectsTheProductOrTheSecondFactor) {
  EXPECT_EQ((TimesTableProblem{7, 8, false}).ExpectedAnswer(), 56);
  EXPECT_EQ((TimesTableProblem{7, 8, true}).ExpectedAnswer(), 8);
  EXPECT_EQ((TimesTableProblem{9, 12, true}).Product(), 108);
}

TEST(TimesTableAllowance, PerLevelAndTheNearestLevelOutside) {
  const struct {
    int level;
    double seconds;
  } cases[] = {{1, 3.0}, {2, 6.0}, {3, 12.0}, {0, 3.0}, {-5, 3.0}, {4, 12.0}, {1000, 12.0}};
  for (const auto& c : cases) EXPECT_EQ(TimesTableAllowance(c.level), c.seconds) << c.level;
}

TEST(TimesTableGrid, ThreeColumnsOfEight) {
  const struct {
    int number, column, row;
  } cases[] = {{1, 4, 8},    {2, 4, 10},  {8, 4, 22},  {9, 29, 8},
               {16, 29, 22}, {17, 54, 8}, {24, 54, 22}};
  for (const auto& c : cases) {
    EXPECT_EQ(kTimesTableGrid.Place(c.number).column, c.column) << c.number;
    EXPECT_EQ(kTimesTableGrid.Place(c.number).row, c.row) << c.number;
  }
}

// The problem as the training shows it at its place.
std::string Shown(const TimesTableProblem& p) {
  char text[32];
  if (p.division)
    std::snprintf(text, sizeof text, "%3d : %2d  =  ", p.Product(), p.firstFactor);
  else
    std::snprintf(text, sizeof text, "%2d * %2d  =  ", p.firstFactor, p.secondFactor);
  return text;
}

// A pupil at the console: once the scripted keys are used up, reads the problem the
// training shows at the next place, answers it as answering says (taking
// secondsPerAnswer) and after the last problem types the keys of afterwards.
class Pupil {
 public:
  using Answering = std::function<std::string(int index, const TimesTableProblem& shown)>;

  Pupil(TestConsole& console, Answering answering, std::vector<int> afterwards,
        double secondsPerAnswer = 0)
      : answering_(std::move(answering)), afterwards_(std::move(afterwards)) {
    console.OnKeyRead([this, secondsPerAnswer](TestConsole& c) {
      if (c.KeysLeft() > 0) return;
      if (static_cast<int>(shown.size()) == kTimesTableProblems) {
        c.Keys(afterwards_);
        afterwards_.clear();
        return;
      }
      const int index = static_cast<int>(shown.size());
      const kit::GridPlace at = kTimesTableGrid.Place(index + 1);
      fieldAtProblem.push_back(c.screen().CursorScreenRow() == at.row);
      if (beforeAnswer) beforeAnswer(c, index);
      shown.push_back(ReadProblem(c, at));
      c.AdvanceClock(secondsPerAnswer);
      c.Type(answering_(index, shown.back())).Key(kit::kEnter);
    });
  }

  std::vector<TimesTableProblem> shown;  // as read from the screen, in order
  std::vector<bool> fieldAtProblem;      // the answer field stood on the problem's row
  // Looks at the screen before answer index is typed.
  std::function<void(TestConsole&, int index)> beforeAnswer;

 private:
  static TimesTableProblem ReadProblem(const TestConsole& c, kit::GridPlace at) {
    const std::string text = c.Text(at.column, at.row, 13);
    int left = 0, right = 0;
    char op = 0;
    if (std::sscanf(text.c_str(), "%d %c %d", &left, &op, &right) != 3 || right == 0) {
      ADD_FAILURE() << "no problem at " << at.column << ", " << at.row << ": " << text;
      return {};
    }
    if (op == ':') return {right, left / right, true};
    return {left, right, false};
  }

  Answering answering_;
  std::vector<int> afterwards_;
};

std::string RightAnswer(int, const TimesTableProblem& p) {
  return std::to_string(p.ExpectedAnswer());
}

// The training on the test console, entered from a menu screen with the Esc hint.
class TimesTableTrainingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console.SetTime(10, 15, 30, 42);
    kit::AppFrame(3, true);
  }

  // Level, type and grading answer, then the start key.
  void StartSeries(int level, TimesTableType type, char grading) {
    console.Key('0' + level).Key('0' + static_cast<int>(type)).Key(grading).Key(kit::kEnter);
    console.Key('x');
  }

  // Keeps the screen as it stands before the key of index (0-based) is read.
  void KeepScreenBeforeKey(int index) {
    console.OnKeyRead([this, index](TestConsole& c) {
      if (c.KeysRead() == index)
        for (int row = 1; row <= 25; ++row) kept[row] = c.Row(row);
    });
  }

  TestConsole console;
  std::string kept[26];
};

TEST_F(TimesTableTrainingTest, SettingsScreenShowsTheExplanationAndIgnoresOtherKeys) {
  // Keys beyond 1..3, letters and an extended key with the scan code of "2" are ignored.
  console.Type("04x").Keys(platform::keys::Extended('2')).Type("2").Key(kit::kEsc);
  KeepScreenBeforeKey(0);
  TimesTableTraining();

  EXPECT_NE(kept[2].find("E  I  N  M  A  L  E  I  N  S"), std::string::npos);
  EXPECT_EQ(console.Text(26, 2, 1), "E");  // a bar of 36 columns from column 22
  EXPECT_EQ(console.Attr(26, 2), 0x5E);
  EXPECT_EQ(console.Attr(22, 2) >> 4, 5);
  ExpectCells(console, {{29, 7, "<  E r k l ä r u n g  >", 63},
                        {13, 9, "Stufe 1  ────>  \"Kleines  Einmaleins\"    bis  10  x  10", 63},
                        {13, 11, "Stufe 2  ────>  \"Mittleres Einmaleins\"   bis  10  x  20", 63},
                        {13, 13, "Stufe 3  ────>   \"Großes  Einmaleins\"    bis  20  x  20", 63},
                        {19, 15, "Typ (1)", 0x3E},
                        {37, 15, "Typ (3)", 0x3E},
                        {54, 15, "Typ (2)", 0x3E},
                        {35, 17, " vermischt ", 30},
                        {17, 17, "7  *  8  =  ", 63},
                        {29, 17, " ? ", 116},
                        {51, 17, "56  :  7  =  ", 63},
                        {64, 17, " ? ", 116},
                        {16, 18, "12  *  6  =  ", 63},
                        {50, 18, "108  :  9  =  ", 63},
                        {64, 18, " ? ", 116},
                        {11, 20, " M a l - A u f g a b e n ", 30},
                        {42, 20, " D u r c h - A u f g a b e n ", 30},
                        {3, 4, "Schwierigkeitsstufe ( 1..3 ):", 15},
                        {40, 4, "Typ:", 15}});
  EXPECT_EQ(console.Text(6, 7, 1), " ");  // the panel's frame starts one column in
  EXPECT_EQ(console.Text(7, 7, 1), "┌");
  EXPECT_EQ(kept[25].find("B i t t e   w ä h l e n  . . . "), 0u);
  // The level shows in light cyan; the type prompt follows on the status line.
  EXPECT_EQ(console.Text(33, 4, 1), "2");
  EXPECT_EQ(console.Attr(33, 4), 11);
  EXPECT_EQ(console.Row(25).find("B i t t e   w ä h l e n  . . ."), 0u);
  EXPECT_EQ(console.Attr(1, 25), 15);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(TimesTableTrainingTest, ProblemsAreMarkedAtOnceAndJudgedByValue) {
  // Answers that leave room in the field for one more character: the first such problem
  // is answered with a leading zero, the second with a minus sign, the next one wrongly.
  const auto roomy = [](const TimesTableProblem& p) {
    const int width = p.division ? 2 : 3;
    return static_cast<int>(std::to_string(p.ExpectedAnswer()).size()) < width;
  };
  int leadingZero = -1, negative = -1, wrong = -1;
  Pupil pupil(console,
              [&](int index, const TimesTableProblem& p) {
                const std::string right = std::to_string(p.ExpectedAnswer());
                if (leadingZero < 0 && roomy(p)) {
                  leadingZero = index;
                  return "0" + right;
                }
                if (negative < 0 && leadingZero >= 0 && roomy(p)) {
                  negative = index;
                  return "-" + right;
                }
                if (wrong < 0 && negative >= 0) {
                  wrong = index;
                  return std::to_string(p.ExpectedAnswer() + 1);
                }
                return right;
              },
              {kit::kEsc});
  std::string statusWhileAnswering, escHintWhileAnswering;
  pupil.beforeAnswer = [&](TestConsole& c, int index) {
    if (index > 0) return;
    statusWhileAnswering = c.Row(25);
    escHintWhileAnswering = c.Text(65, 2, 14);
  };
  StartSeries(1, TimesTableType::kMixed, 'N');
  TimesTableTraining();

  EXPECT_EQ(statusWhileAnswering.find("Bitte   r e c h n e n   .  .   die  Z e i t  läuft !"), 0u);
  EXPECT_EQ(escHintWhileAnswering, std::string(14, ' '));
  EXPECT_EQ(console.Text(6, 7, 70), std::string(70, ' '));  // the panel is gone

  const std::vector<TimesTableProblem>& problems = pupil.shown;
  ASSERT_EQ(static_cast<int>(problems.size()), kTimesTableProblems);
  ASSERT_GE(wrong, 0);
  std::set<std::pair<int, int>> pairs;
  for (int i = 0; i < kTimesTableProblems; ++i) {
    SCOPED_TRACE(i + 1);
    const TimesTableProblem& p = problems[i];
    const kit::GridPlace at = kTimesTableGrid.Place(i + 1);
    // A small-table problem of the right kind, not shown before, with its field beside it.
    EXPECT_EQ(p.division, i % 2 == 1);
    EXPECT_TRUE(p.firstFactor >= 2 && p.firstFactor <= 10) << p.firstFactor;
    EXPECT_TRUE(p.secondFactor >= 2 && p.secondFactor <= 10) << p.secondFactor;
    EXPECT_TRUE(pairs.insert(std::minmax(p.firstFactor, p.secondFactor)).second);
    EXPECT_TRUE(pupil.fieldAtProblem[i]);
    EXPECT_EQ(console.Text(at.column, at.row, static_cast<int>(Shown(p).size())), Shown(p));
    EXPECT_EQ(console.Attr(at.column, at.row), 15);
    if (i == negative || i == wrong) {
      const std::string mark = "f(" + std::to_string(p.ExpectedAnswer()) + ")";
      EXPECT_EQ(console.Text(at.column + 16, at.row, static_cast<int>(mark.size())), mark);
      EXPECT_EQ(console.Attr(at.column + 16, at.row), 116);
    } else {
      EXPECT_EQ(console.Text(at.column + 18, at.row, 2), "OK");
      EXPECT_EQ(console.Attr(at.column + 18, at.row), 10);
    }
  }
  // Problems 9 and 17 open the second and third columns.
  EXPECT_EQ(console.Text(29, 8, 5), Shown(problems[8]).substr(0, 5));
  EXPECT_EQ(console.Text(54, 8, 5), Shown(problems[16]).substr(0, 5));
  // No grading: no evaluation and no waiting, straight to the question for a new series.
  EXPECT_EQ(console.PausedMilliseconds(), 0);
  EXPECT_EQ(console.Text(1, 25, 37), " N e u e  Berechnung mit . . . <LEER>");
  EXPECT_EQ(console.Text(65, 2, 13), "<ESC>= Zurück");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(TimesTableTraining, GradedSeriesIsEvaluatedWithTheLevelAllowance) {
  const struct {
    int level;
    const char* penaltyLine;
  } cases[] = {
      // 24 right answers in 240 s: level 1 grants 72 s, so round((240 / 3 - 24) / 5) = 11
      // points are lost; level 3 grants 288 s.
      {1, "abzüglich einer Zeitstrafe von  11 Punkt(en)!"},
      {3, "abzüglich einer Zeitstrafe von  0 Punkt(en)!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    TestConsole console;
    console.SetTime(9, 0, 0);
    kit::AppFrame(3, true);
    console.Key('0' + c.level).Type("1").Key(kit::kEnter).Type("x");
    // Each answer takes the pupil 10 s.
    Pupil pupil(console, RightAnswer, {kit::kEsc}, 10);
    TimesTableTraining();

    // The evaluation panel's frame begins at column 26.
    EXPECT_EQ(console.Text(3, 4, 23), "  S t u f e  ( " + std::to_string(c.level) + " )     ");
    EXPECT_EQ(console.Attr(5, 4), 11);
    EXPECT_NE(console.Row(5).find("24 von 24 Punkten wurden in  4:00 Minuten erreicht"),
              std::string::npos)
        << console.Dump();
    EXPECT_NE(console.Row(6).find(c.penaltyLine), std::string::npos) << console.Dump();
    EXPECT_EQ(console.PausedMilliseconds(), 10000);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST(TimesTableTraining, EscLeavesAtEveryPromptBeforeTheProblems) {
  const std::vector<int> scripts[] = {
      {kit::kEsc},                         // level
      {'1', kit::kEsc},                    // type
      {'1', '3', kit::kEsc},               // grading
      {'1', '3', kit::kEnter, kit::kEsc},  // start prompt
  };
  for (const std::vector<int>& keys : scripts) {
    TestConsole console;
    console.Keys(keys);
    TimesTableTraining();
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(TimesTableTrainingTest, SpaceStartsANewSeriesOnAClearedWorkArea) {
  Pupil pupil(console, RightAnswer, {kit::kSpace, kit::kEsc});
  StartSeries(2, TimesTableType::kDivision, 'N');
  TimesTableTraining();
  // The second series asks the level again on the explanation screen.
  EXPECT_EQ(console.Text(3, 4, 29), "Schwierigkeitsstufe ( 1..3 ):");
  EXPECT_EQ(console.Text(4, 8, 2), "  ");
  EXPECT_EQ(console.Text(29, 7, 23), "<  E r k l ä r u n g  >");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

}  // namespace
}  // namespace arithmetic
