#include "divisors/trainings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <numeric>
#include <string>

#include "divisors/divisor_math.h"
#include "divisors/screen_test_support.h"
#include "divisors/training_problems.h"
#include "kit/keys.h"
#include "platform/random.h"
#include "platform/test_console.h"

namespace divisors {
namespace {

using platform::TestConsole;
using testing::ExpectCells;
using testing::ScreenTest;

constexpr int kRightAttr = 10, kWrongAttr = 116;

// A pupil at the console: once the scripted keys are used up, answer(index) reads the
// screen and gives the keys of the next answer; "" when the problems are over, and then
// the keys of afterwards follow.
class Pupil {
 public:
  Pupil(TestConsole& console, std::function<std::string(TestConsole&, int)> answer,
        std::vector<int> afterwards)
      : answer_(std::move(answer)), afterwards_(std::move(afterwards)) {
    // The callback holds this, so the Pupil must stay where it was made for as long as the console
    // may read keys.
    console.OnKeyRead([this](TestConsole& c) {
      // Nothing is added while keys are waiting, so an answer is asked for only once the previous
      // one is used up and the screen shows the next problem.
      if (c.KeysLeft() > 0 || done_) return;
      const std::string keys = answer_(c, answered_);
      if (keys.empty()) {
        // Set before the closing keys are queued: when those are used up, no further answer is
        // asked for.
        done_ = true;
        c.Keys(afterwards_);
        return;
      }
      ++answered_;
      // Going through unsigned char keeps characters above 127 positive where plain char is
      // signed.
      for (unsigned char key : keys) c.Key(key == '\n' ? kit::kEnter : key);
    });
  }
  int answered() const { return answered_; }

 private:
  std::function<std::string(TestConsole&, int)> answer_;
  std::vector<int> afterwards_;
  int answered_ = 0;
  bool done_ = false;
};

// The place of problem index (0-based) in two columns of eight.
int Column16(int index) {
  // Problems run down the left column first: index 11 is the fourth of the right one, column 40,
  // row 8 + 2 * 3 = 14.
  return index < 8 ? 4 : 40;
}
int Row16(int index) {
  return 8 + 2 * (index % 8);
}

// Runs one GCD series at level 1 with the grading answer, answering problems 3 and 12
// wrong; returns the GCDs as read from the screen.
std::vector<int> AnswerGcdSeries(TestConsole& console, char grading) {
  console.Type("1").Key(grading).Key(kit::kEnter).Key('x');  // level, grading, start
  std::vector<int> gcds;
  Pupil pupil(console,
              [&](TestConsole& c, int index) -> std::string {
                if (index == 16) return "";
                // The cursor row shows that the training is waiting at this very problem.
                EXPECT_EQ(c.screen().CursorScreenRow(), Row16(index));
                int a = 0, b = 0;
                const std::string text = c.Text(Column16(index), Row16(index), 20);
                // Anything but two numbers read means the expected problem is not there. The empty
                // answer then ends the Pupil's part, and the count of 16 below fails as well.
                if (std::sscanf(text.c_str(), "GGT( %d / %d ) =", &a, &b) != 2) {
                  ADD_FAILURE() << "no problem " << index << ": " << text;
                  return "";
                }
                gcds.push_back(std::gcd(a, b));
                // Indexes 2 and 11 are problems 3 and 12; one more than the GCD is wrong whatever
                // was drawn.
                return std::to_string(index == 2 || index == 11 ? gcds.back() + 1 : gcds.back()) +
                       "\n";
              },
              {kit::kEsc});
  GcdTraining();
  EXPECT_EQ(pupil.answered(), 16);
  // No key may be left over: the closing Esc was read and the training asked for nothing more.
  EXPECT_EQ(console.KeysLeft(), 0u);
  return gcds;
}

using GcdTrainingTest = ScreenTest;

TEST_F(GcdTrainingTest, AnswersReadFromTheScreenAreMarkedAtOnce) {
  const std::vector<int> gcds = AnswerGcdSeries(console, 'N');
  ASSERT_EQ(gcds.size(), 16u);
  for (int index = 0; index < 16; ++index) {
    // The mark stands 25 columns right of the problem's start, at column 29 or 65. A wrong answer
    // shows the right GCD in brackets after the f.
    const int column = Column16(index) + 25, row = Row16(index);
    if (index == 2 || index == 11)
      ExpectCells(console, {{column, row, "f (" + std::to_string(gcds[index]) + ")", kWrongAttr}});
    else
      ExpectCells(console, {{column, row, "Richtig", kRightAttr}});
  }
  ExpectCells(console, {{1, 25, " N e u e  Berechnung mit . . . <LEER>"}});
}

TEST_F(GcdTrainingTest, WithGradingTheEvaluationFollows) {
  AnswerGcdSeries(console, kit::kEnter);  // keeps the preset J
  // One point per problem: 16 less the two wrong answers.
  EXPECT_NE(console.Dump().find("14 von 16 Punkten wurden in"), std::string::npos)
      << console.Dump();
  ExpectCells(console, {{3, 4, "  S t u f e  ( 1 )"}});
}

TEST_F(GcdTrainingTest, ExplainsBeforeTheStartAndEscLeaves) {
  console.Type("2").Key(kit::kEnter).Key(kit::kEsc);  // Esc at the start prompt
  // Keeps the screen as it stands when "2" and Enter are used and Esc is due, which is the start
  // prompt with the explanation. It has to be requested before the training runs.
  KeepScreenBeforeKey(2);
  GcdTraining();
  EXPECT_EQ(Kept(29, 7, 21), "< E r k l ä r u n g >");
  EXPECT_EQ(Kept(10, 14, 60), "GGT (70/56)  =  14    , da  70 - 56 = 14   und   5 * 14 = 70");
  EXPECT_EQ(Kept(10, 9, 8), "Der  GGT");
  EXPECT_EQ(KeptAttr(15, 9), 0x3E);  // yellow on cyan
  EXPECT_EQ(Kept(31, 6, 19), "16  A u f g a b e n");
  EXPECT_EQ(KeptAttr(3, 6), 30);
  EXPECT_EQ(Kept(60, 4, 17), "Benotung (J/N):  ");
  EXPECT_EQ(Kept(1, 25, 42), " Achtung,  fertig,   l o s  . . .  <TASTE>");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// The dump of the screen contains text.
bool Shows(const TestConsole& console, const std::string& text) {
  return console.Dump().find(text) != std::string::npos;
}

using LcmTrainingTest = ScreenTest;

TEST_F(LcmTrainingTest, RightAnswersReadFromTheScreenGiveFullPoints) {
  // Level 3, Enter to accept the preset grading, and one key for the start prompt.
  console.Type("3").Key(kit::kEnter).Key('x');
  Pupil pupil(console,
              [](TestConsole& c, int index) -> std::string {
                if (index == 16) return "";
                int a = 0, b = 0;
                const std::string text = c.Text(Column16(index), Row16(index), 20);
                if (std::sscanf(text.c_str(), "KGV( %d / %d ) =", &a, &b) != 2) {
                  ADD_FAILURE() << "no problem " << index << ": " << text;
                  return "";
                }
                return std::to_string(std::lcm(a, b)) + "\n";
              },
              {kit::kEsc});
  LcmTraining();
  EXPECT_EQ(pupil.answered(), 16);
  EXPECT_TRUE(Shows(console, "16 von 16 Punkten wurden in")) << console.Dump();
  ExpectCells(console, {{3, 4, "  S t u f e  ( 3 )"}});
}

using MultiplesTrainingTest = ScreenTest;

// Reads the claim at the cursor's problem place: x, the claim and n below it.
bool ClaimTrueOnScreen(const TestConsole& c, int column, int row) {
  const int x = std::stoi(c.Text(column, row, 3));
  // Both wordings fill 8 columns, so n stands 3 + 8 = 11 columns after the start of x in either
  // case, one row lower.
  const bool claimsElement = c.Text(column + 3, row, 8) == "   ε   V";
  EXPECT_TRUE(claimsElement || c.Text(column + 3, row, 8) == "  n.ε  V") << c.Text(column, row, 12);
  const int n = std::stoi(c.Text(column + 11, row + 1, 2));
  return (x % n == 0) == claimsElement;
}

TEST_F(MultiplesTrainingTest, WrongMarksCostAPointAndTheTotalStopsAtZero) {
  console.Type("2").Key(kit::kEnter).Key('x');
  std::string status;
  Pupil pupil(console,
              [&](TestConsole& c, int index) -> std::string {
                if (index == 24) return "";
                // Taken at the first claim, while the instruction is on the screen; row 25 may
                // hold something else after the series.
                if (index == 0) status = c.Row(25);
                // Three columns of eight: index 15 is at column 30, row 22, and its mark 15
                // columns further, at 45, which is the place checked below.
                const int column = 4 + 26 * (index / 8), row = 8 + 2 * (index % 8);
                EXPECT_EQ(c.screen().CursorScreenColumn(), column + 15);
                return ClaimTrueOnScreen(c, column, row) ? "n" : "j";  // always wrong
              },
              {kit::kEsc});
  MultiplesTraining();
  EXPECT_EQ(pupil.answered(), 24);
  EXPECT_EQ(
      status.find("Behauptung  mit [J]a oder [N]ein  markieren    . . .   die  Z e i t  läuft !"),
      0u);
  // The last claim of the second column: the echoed key, a blank and the wrong mark.
  EXPECT_NE(std::string("JN").find(console.Text(45, 22, 1)), std::string::npos);
  ExpectCells(console, {{46, 22, " ", 15}, {47, 22, " f ", kWrongAttr}});
  EXPECT_TRUE(Shows(console, "0 von 24 Punkten wurden in")) << console.Dump();
  ExpectCells(console, {{3, 4, "S t u f e  ( 2 )"}});
}

TEST_F(MultiplesTrainingTest, ShowsTheLegendBesideTheSettings) {
  // Esc as the only key leaves at the first prompt, so the settings screen with its legend is what
  // remains.
  console.Key(kit::kEsc);
  MultiplesTraining();
  ExpectCells(console, {{48, 4, " E r k l ä r u n g ", 63},
                        {38, 5, "  ε   --->  \" ist  Element von \"", 0x3E},
                        {38, 6, " n.ε  --->  \" ist nicht Element von \""},
                        {3, 4, "Schwierigkeitsstufe (1..3):", 15}});
}

using DivisibilityRuleTrainingTest = ScreenTest;

TEST_F(DivisibilityRuleTrainingTest, SevenMarksPerTestNumberWithTheirOwnPoints) {
  console.Type("3").Key(kit::kEnter).Key('x');
  constexpr int kDivisors[] = {2, 3, 4, 5, 6, 9, 11};
  Pupil pupil(console,
              [&](TestConsole& c, int index) -> std::string {
                if (index == 8 * 7) return "";
                // Seven marks to a row: index 10 is the second number's fourth divisor, 5, at row
                // 10 and column 25 + 8 * 3 = 49.
                const int row = 8 + 2 * (index / 7), j = index % 7;
                EXPECT_EQ(c.screen().CursorScreenColumn(), 25 + 8 * j);
                // Blanks are dropped before converting, as stoll would stop at a blank between
                // groups of digits.
                std::string digits;
                for (char ch : c.Text(3, row, 20))
                  if (ch != ' ') digits += ch;
                const long long number = std::stoll(digits);
                const bool divisible = number % kDivisors[j] == 0;
                if (index == 0) return divisible ? "N" : "J";  // one wrong mark for 2
                return divisible ? "J" : "N";
              },
              {kit::kEsc});
  DivisibilityRuleTraining();
  EXPECT_EQ(pupil.answered(), 56);
  // 88 points less the right point of 2 and the 3 points a wrong mark of 2 costs.
  EXPECT_TRUE(Shows(console, "84 von 88 Punkten wurden in")) << console.Dump();
}

using DivisorSetTrainingTest = ScreenTest;

TEST_F(DivisorSetTrainingTest, PairsInOrderAndTheEndMark) {
  console.Type("2").Key(kit::kEnter).Key('x');
  int items = 0;
  std::vector<int> keysPerNumber;
  Pupil pupil(console,
              [&](TestConsole& c, int index) -> std::string {
                // One answer here is the whole key sequence of a set, its pairs and the end mark,
                // so five answers make the series.
                if (index == 5) return "";
                const int column = 3 + 16 * index;
                const int n = std::stoi(c.Text(column + 3, 8, 4));
                std::string keys;
                // Starts at 2 because the row with 1 is already on the screen, and stops at the
                // square root, where each pair has been met once. A square such as 36 gives 6
                // twice, which counts as two items.
                for (int k = 2; k * k <= n; ++k)
                  if (n % k == 0) {
                    keys += std::to_string(k) + "\n" + std::to_string(n / k) + "\n";
                    items += 2;
                  }
                // The end mark is worth a point of its own, so the one wrong end mark leaves items
                // - 1.
                items += 1;
                // The first set gets a wrong end mark.
                return keys + (index == 0 ? "5\n" : "0\n");
              },
              {kit::kEsc});
  DivisorSetTraining();
  EXPECT_EQ(pupil.answered(), 5);
  ExpectCells(console, {{3, 10, "1   │  "}, {3, 9, "────┬────"}});
  // The wrong end mark of the first set.
  int endRow = 0;
  // The row of the end mark depends on how many divisors the drawn number has, so it is searched
  // for.
  for (int row = 11; row <= 22; ++row)
    if (console.Text(10, row, 4) == "STOP") endRow = row;
  // Still 0 means that no STOP was found; the test ends here because there would be no row to
  // check.
  ASSERT_NE(endRow, 0);
  ExpectCells(console, {{3, endRow, "f ", kWrongAttr}, {10, endRow, "STOP", kWrongAttr}});
  EXPECT_TRUE(Shows(
      console, std::to_string(items - 1) + " von " + std::to_string(items) + " Punkten wurden in"))
      << items << "\n"
      << console.Dump();
}

// The pairs of a divisor set below 1 | n as the pupil types them, each ended with Enter,
// then the end mark 0.
std::string DivisorSetKeys(int n) {
  std::string keys;
  for (int k = 2; k * k <= n; ++k)
    if (n % k == 0) keys += std::to_string(k) + "\n" + std::to_string(n / k) + "\n";
  return keys + "0\n";
}

// Level 3 at its largest: five numbers of 11 divisor pairs each give 5 x 23 = 115 items,
// all right. The three-digit points line stays inside the widened evaluation panel.
TEST_F(DivisorSetTrainingTest, TheLargestLevelThreeSeriesIsEvaluatedInsideThePanel) {
  // The first time of day from 9:30 (in hundredths, as the clock seeds) whose numbers
  // are five such sets.
  constexpr uint64_t kDay = 24 * 3600 * 100;
  uint64_t time = (9 * 3600 + 30 * 60) * 100;
  for (;; ++time) {
    ASSERT_LT(time, kDay) << "no series of 115 items";
    platform::SeedRandom(time);
    int items = 0;
    for (int32_t n : DrawDivisorSetNumbers(3))
      items += 2 * static_cast<int>(DivisorPairs(n).size()) - 1;
    if (items == 115) break;
  }
  const int t = static_cast<int>(time);
  console.SetTime(t / 360000, t / 6000 % 60, t / 100 % 60, t % 100);
  console.Type("3").Key(kit::kEnter).Key('x');
  Pupil pupil(console,
              [&](TestConsole& c, int index) -> std::string {
                if (index == 5) return "";
                return DivisorSetKeys(std::stoi(c.Text(3 + 16 * index + 3, 8, 4)));
              },
              {kit::kEsc});
  DivisorSetTraining();
  EXPECT_EQ(pupil.answered(), 5);
  ExpectCells(console, {{23, 5, " ║ 115 von 115 Punkten wurden in  0:00 Minuten erreicht║ "},
                        {24, 4, "╔"},
                        {78, 4, "╗"},
                        {28, 7, "Das entspricht der Note:  sehr gut "}});
  EXPECT_EQ(console.KeysLeft(), 0u);
}

}  // namespace
}  // namespace divisors
