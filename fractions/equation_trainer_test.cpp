/*
 * Drives the whole trainer through a scripted console: each test types all keys in advance, runs
 * EquationTrainer until the script's Esc, and checks what stood on the screen. Since later
 * problems overwrite earlier ones, the screens are captured by a callback that runs at key reads.
 * The callback and the keys therefore have to be in place before EquationTrainer is called. Where
 * a test expects no keys left, it also proves that the trainer asked for exactly as many as the
 * script holds.
 */
#include "fractions/equation_trainer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kit/app_frame.h"
#include "kit/keys.h"
#include "kit/test_screen.h"
#include "platform/test_console.h"

namespace fractions {
namespace {

using kit::testing::Cell;
using kit::testing::ExpectCells;
using platform::TestConsole;

// One answer chain: a fraction, then Enter for the end.
const std::string kWrongAnswer = "1\r1\r\r";

std::string Answers(int count, const std::string& answer = kWrongAnswer) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += answer;
  return keys;
}

// Level, equation type, grading (Enter keeps "J", "N" turns it off) and the start key.
std::string Settings(char level, char type, bool graded) {
  // Level and type are single keys without Enter, so Settings('1', '4', false) gives "14N", Enter
  // and a space.
  return std::string(1, level) + type + (graded ? "\r" : "N\r") + " ";
}

// The equations of a run as the pupil saw them, by problem number ("(A 1)" ...) and
// series: each problem's equation row from column 3, read before the next key.
struct Recorder {
  std::vector<std::map<int, std::string>> series{1};
  void Watch(TestConsole& console) {
    console.OnKeyRead([this](TestConsole& screen) {
      // The trainer's two blocks. The label stands two rows below the fraction bars, at rows 11
      // and 19.
      for (const int row : {9, 17}) {
        const std::string label = screen.Text(2, row + 2, 5);
        // A block without a problem has no label and is skipped, which keeps std::stoi from seeing
        // text without digits.
        if (label.substr(0, 2) != "(A") continue;
        const int number = std::stoi(label.substr(2, 2));
        // Problem 1 again after problem 3 took its place: a new series.
        if (number == 1 && series.back().count(3) > 0) series.emplace_back();
        // The same problem is stored again at every key read while it is on the screen; the row
        // doesn't change, so the repeats do no harm.
        series.back()[number] = screen.Text(3, row, 16);
      }
    });
  }
};

TEST(EquationTrainer, PositionsOfXAndTheFirstOperation) {
  const struct {
    const char* name;
    int operatorType;
    char equationType;
    std::vector<std::string> starts;  // the first problems' equation rows
  } cases[] = {
      {"type 4 alternates first and second place",
       1,
       '4',
       {" X + ──── = ────", "──── + X  = ────", " X + ──── = ────"}},
      {"type 5 asks the result first",
       1,
       '5',
       {"──── + ──── = X ", " X + ──── = ────", "──── + X  = ────", "──── + ──── = X "}},
      {"plus/minus starts with a subtraction",
       5,
       '1',
       {" X - ──── = ────", " X + ──── = ────", " X - ──── = ────"}},
      {"times/divided starts with a multiplication",
       6,
       '3',
       {"──── * ──── = X ", "──── : ──── = X "}},
      {"mixed starts with a division",
       7,
       '2',
       {"──── : X  = ────", "──── + X  = ────", "──── - X  = ────", "──── * X  = ────"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestConsole console;
    kit::AppFrame(3, true);
    Recorder recorder;
    recorder.Watch(console);
    // Eight answers match the eight problems of level 1, and Esc then declines another series.
    console.Type(Settings('1', c.equationType, false)).Type(Answers(8)).Key(kit::kEsc);
    EquationTrainer(c.operatorType);
    ASSERT_EQ(recorder.series.size(), 1u);
    for (size_t i = 0; i < c.starts.size(); ++i)
      EXPECT_EQ(recorder.series[0][static_cast<int>(i) + 1], c.starts[i]) << "problem " << i + 1;
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST(EquationTrainer, EveryNewSeriesStartsTheOperationsAndPositionsAgain) {
  TestConsole console;
  kit::AppFrame(3, true);
  Recorder recorder;
  recorder.Watch(console);
  // Space after the evaluation asks for another series, so the settings have to be typed again.
  console.Type(Settings('1', '5', false)).Type(Answers(8)).Key(kit::kSpace);
  console.Type(Settings('1', '5', false)).Type(Answers(8)).Key(kit::kEsc);
  EquationTrainer(7);
  ASSERT_EQ(recorder.series.size(), 2u);
  // Type 5 moves X through the places 3, 1, 2. Eight problems end on place 1, so a position
  // carried over would open the second series with place 2 instead of the result.
  for (const auto& series : recorder.series) {
    EXPECT_EQ(series.at(1), "──── : ──── = X ");
    EXPECT_EQ(series.at(2), " X + ──── = ────");
  }
}

// At 10:00:00 the generator's first products are 5/2 * 4/9 = 10/9 and 8/6 * 2/4 = 2/3.
TEST(EquationTrainer, AnswersAreMarkedAndScored) {
  TestConsole console;
  // The clock seeds the random numbers, so a fixed time makes the problems repeatable.
  console.SetTime(10, 0, 0);
  kit::AppFrame(3, true);
  // What each problem's mark looks like, read at the first key of the problem after it.
  std::map<std::string, std::string> seen;
  std::string evaluation;
  // A mark is read once the next problem's label is up, because it then still stands in the other
  // block. The count checks keep the first reading only.
  console.OnKeyRead([&](TestConsole& screen) {
    const std::string upper = screen.Text(2, 11, 5), lower = screen.Text(2, 19, 5);
    if (lower == "(A 2)" && !seen.count("1")) {
      seen["1"] = screen.Text(35, 9, 8) + "|" + screen.Text(45, 8, 3) + "|" +
                  screen.Text(45, 9, 4) + "|" + screen.Text(45, 10, 3);
      EXPECT_EQ(screen.Attr(35, 9), 79);
    }
    if (upper == "(A 3)" && !seen.count("2")) {
      seen["2"] = screen.Text(35, 17, 20);
      EXPECT_EQ(screen.Attr(35, 17), 47);
    }
    if (lower == "(A 4)" && !seen.count("3")) {
      seen["3"] = screen.Text(7, 11, 13) + "|" + screen.Text(22, 9, 3);
      EXPECT_EQ(screen.Attr(7, 11), 116);
      EXPECT_EQ(screen.Attr(22, 9), 14);
    }
    // With one key left, only the closing Esc is outstanding, so the screen shows the evaluation.
    if (screen.KeysLeft() == 1) evaluation = screen.Dump();
  });
  console.Type(Settings('1', '3', true))
      .Type("20\r18\r\r")  // 10/9 unreduced
      .Type("2\r3\r\r")    // right
      .Type("1\r0\r\r")    // a zero denominator is wrong
      .Type(Answers(5))
      .Key(kit::kEsc);
  EquationTrainer(3);
  // 2 points for the unreduced 20/18, 3 for 2/3 and none for the other six make 5; eight problems
  // at 3 points make 24.
  EXPECT_NE(evaluation.find("5 von 24 Punkten"), std::string::npos) << evaluation;
  EXPECT_NE(evaluation.find("S t u f e  ( 1 )"), std::string::npos);
  EXPECT_NE(evaluation.find("T y p  ( 3 )"), std::string::npos);
  EXPECT_EQ(seen["1"], " Kürzen | 10|────|  9");
  EXPECT_EQ(seen["2"], "   Ergebnis  okay   ");
  EXPECT_EQ(seen["3"], "    falsch   |X =");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(EquationTrainer, WrongAnswerShowsTheInverseComputation) {
  TestConsole console;
  console.SetTime(10, 0, 0);
  kit::AppFrame(3, true);
  std::string solution;
  console.OnKeyRead([&](TestConsole& screen) {
    // Each wrong answer is five keys. Seven of them plus Esc, 36 keys, remain when problem 1 has
    // just been marked and problem 2 waits for its first key.
    if (screen.KeysLeft() == 5 * 7 + 1) solution = screen.Text(22, 9, 40);
  });
  // X * 4/9 = 10/9: X = 10/9 : 4/9, shown as a chain after "X =".
  console.Type(Settings('1', '1', false)).Type(Answers(8)).Key(kit::kEsc);
  EquationTrainer(3);
  EXPECT_EQ(solution.substr(0, 3), "X =");
  EXPECT_NE(solution.find(":"), std::string::npos) << solution;
  EXPECT_NE(solution.find("*"), std::string::npos) << solution;
}

TEST(EquationTrainer, LevelTwoHasTenProblemsWorthThirtyPoints) {
  TestConsole console;
  kit::AppFrame(3, true);
  std::string bar, evaluation;
  console.OnKeyRead([&](TestConsole& screen) {
    // Level, type, Enter and space are the four setting keys, so this is the screen at the first
    // problem.
    if (screen.KeysRead() == 4) bar = screen.Text(3, 6, 30);
    if (screen.KeysLeft() == 1) evaluation = screen.Dump();
  });
  console.Type(Settings('2', '1', true)).Type(Answers(10)).Key(kit::kEsc);
  EquationTrainer(2);
  EXPECT_EQ(bar, "         10  A u f g a b e n  ");
  EXPECT_NE(evaluation.find("0 von 30 Punkten"), std::string::npos) << evaluation;
}

TEST(EquationTrainer, AChainReachingColumn67EndsWithoutEnter) {
  TestConsole console;
  kit::AppFrame(3, true);
  std::string longChain;
  // Every fraction is followed by an operator and none by Enter, so only the column limit can end
  // the chain.
  for (int i = 0; i < 11; ++i) longChain += "1\r2\r+";
  std::string end;
  console.OnKeyRead([&](TestConsole& screen) {
    // Row 13 is the answer row of the upper block, 9 + 4. Column 71 holds the operator typed after
    // the fraction at 67.
    if (end.empty() && screen.Text(2, 19, 5) == "(A 2)")
      end = screen.Text(67, 13, 3) + "|" + screen.Text(71, 13, 1);
  });
  console.Type(Settings('1', '1', false)).Type(longChain).Type(Answers(7)).Key(kit::kEsc);
  EquationTrainer(1);
  // The eleventh fraction stands at column 67; after its operator problem 2 follows.
  EXPECT_EQ(end, "───|+");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(EquationTrainer, EscAtEachSettingLeaves) {
  // Esc at the level, the type, the grading question and the start prompt, in that order.
  const std::string cases[] = {"\x1b", "1\x1b", "14\x1b", "14\r\x1b"};
  for (const std::string& keys : cases) {
    // The key strings contain control characters, so a failing case is named by its length, 1 to
    // 4.
    SCOPED_TRACE(keys.size());
    TestConsole console;
    kit::AppFrame(3, true);
    console.Type(keys);
    EquationTrainer(1);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

}  // namespace
}  // namespace fractions
