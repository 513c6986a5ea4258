#include "divisors/trainings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <numeric>
#include <string>

#include "divisors/screen_test_support.h"
#include "kit/keys.h"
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
    console.OnKeyRead([this](TestConsole& c) {
      if (c.KeysLeft() > 0 || done_) return;
      const std::string keys = answer_(c, answered_);
      if (keys.empty()) {
        done_ = true;
        c.Keys(afterwards_);
        return;
      }
      ++answered_;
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
  Pupil pupil(
      console,
      [&](TestConsole& c, int index) -> std::string {
        if (index == 16) return "";
        EXPECT_EQ(c.screen().CursorScreenRow(), Row16(index));
        int a = 0, b = 0;
        const std::string text = c.Text(Column16(index), Row16(index), 20);
        if (std::sscanf(text.c_str(), "GGT( %d / %d ) =", &a, &b) != 2) {
          ADD_FAILURE() << "no problem " << index << ": " << text;
          return "";
        }
        gcds.push_back(std::gcd(a, b));
        return std::to_string(index == 2 || index == 11 ? gcds.back() + 1 : gcds.back()) + "\n";
      },
      {kit::kEsc});
  GcdTraining();
  EXPECT_EQ(pupil.answered(), 16);
  EXPECT_EQ(console.KeysLeft(), 0u);
  return gcds;
}

using GcdTrainingTest = ScreenTest;

TEST_F(GcdTrainingTest, AnswersReadFromTheScreenAreMarkedAtOnce) {
  const std::vector<int> gcds = AnswerGcdSeries(console, 'N');
  ASSERT_EQ(gcds.size(), 16u);
  for (int index = 0; index < 16; ++index) {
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
  EXPECT_NE(console.Dump().find("14 von 16 Punkten wurden in"), std::string::npos)
      << console.Dump();
  ExpectCells(console, {{3, 4, "  S t u f e  ( 1 )"}});
}

TEST_F(GcdTrainingTest, ExplainsBeforeTheStartAndEscLeaves) {
  console.Type("2").Key(kit::kEnter).Key(kit::kEsc);  // Esc at the start prompt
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

}  // namespace
}  // namespace divisors
