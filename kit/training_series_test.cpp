/*
 * Plays whole series against a TestConsole with queued keys and a clock the tests move, then
 * checks the screen, the order of the steps and the keys left over. FakeSeries logs its steps into
 * one string and advances the clock by 10 s per problem, which makes points and times exact. The
 * keys have to be queued before the run, in the order in which the prompts read them. The last
 * tests call the banner, the setting key and the closing question directly.
 */
#include "kit/training_series.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/app_frame.h"
#include "kit/keys.h"
#include "kit/level_choice.h"
#include "kit/test_screen.h"
#include "kit/write.h"
#include "platform/test_console.h"

namespace kit {
namespace {

using platform::TestConsole;
using testing::Script;

// A series of three problems. Settings: "s" goes on, Esc leaves. Each problem reads
// one key: "r" earns its two points, "w" earns -1 of them; the pupil takes 10 s each.
// Filling the screen instead, the series has room for problems up to lastProblem.
class FakeSeries : public TrainingSeries {
 public:
  explicit FakeSeries(TestConsole& console, RepeatPrompt repeat = RepeatPrompt::kNewCalculation)
      : console_(console) {
    layout_.gradingColumn = 50;
    layout_.gradingRow = 5;
    layout_.problemCount = 3;
    layout_.repeat = repeat;
  }
  // Builds on the constructor above and then replaces its count of 3, so that only the room
  // reported by AskProblem ends the series.
  FakeSeries(TestConsole& console, int lastProblem) : FakeSeries(console) {
    layout_.problemCount = kUntilScreenFull;
    lastProblem_ = lastProblem;
  }

  bool ChooseSettings(bool askNew) override {
    log += askNew ? "settings(new) " : "settings(kept) ";
    // Any key but "s" counts as leaving, so a script that is out of step ends the run here.
    return ReadKeyPress().Is('s');
  }
  SeriesLayout Layout() const override { return layout_; }
  void DrawBanner() override {
    log += "banner ";
    Write(InlineAt(3, 6), InlineAttr(30), " 3  A u f g a b e n ", InlineNormal());
  }
  void BeginProblems() override {
    log += "begin ";
    // Captured at this moment because the hint is cleared just before BeginProblems and written
    // again by the question after the series.
    escHintWhenBegun = console_.Text(65, 2, 13);
  }
  ProblemOutcome AskProblem(int number) override {
    log += "problem" + std::to_string(number) + " ";
    console_.AdvanceClock(10);
    // The points are summed even when negative. With lastProblem 5, problem 4 reports room (4 < 5)
    // and problem 5 does not (5 < 5 is false), so exactly five are asked.
    return {Points{ReadKeyPress().Is('r') ? 2 : -1, 2}, number < lastProblem_};
  }
  void ShowSettingsForEvaluation() override { log += "evaluation "; }
  void ShowTimeWithoutGrading(double elapsedSeconds) override { ungradedTime = elapsedSeconds; }
  double Allowance() const override { return 5; }

  std::string log;
  std::string escHintWhenBegun;
  double ungradedTime = -1;  // what ShowTimeWithoutGrading was given

 private:
  TestConsole& console_;
  SeriesLayout layout_;
  // Far above the count of 3, so a series with a problem count is ended by the count and not by a
  // lack of room.
  int lastProblem_ = 1000;
};

// The frame's header line as a topic menu leaves it.
void DrawHeader() {
  AppFrame(3, true);
}

TEST(TrainingSeries, RunsTheStepsInOrderAndEvaluatesTheTotal) {
  TestConsole console;
  DrawHeader();
  // Settings, grading (Enter keeps "J"), start key, three answers, then leave.
  console.Keys(Script({"s", kEnter, "x", "r", "w", "r", kEsc}));
  std::string bannerRow, startPrompt;
  int startPromptAttr = 0;
  // The banner and the start prompt are overwritten later in the run, so they are copied while the
  // run waits. After two keys, "s" and Enter, the next one wanted is the start key.
  console.OnKeyRead([&](TestConsole& c) {
    if (c.KeysRead() == 2) {  // waiting for the start key
      bannerRow = c.Text(3, 6, 20);
      startPrompt = c.Row(25);
      startPromptAttr = c.Attr(2, 25);
    }
  });
  FakeSeries series(console);
  RunTrainingSeries(series);

  EXPECT_EQ(series.log, "settings(new) banner begin problem1 problem2 problem3 evaluation ");
  EXPECT_EQ(bannerRow, " 3  A u f g a b e n ");
  EXPECT_EQ(startPrompt.find(" Achtung,  fertig,   l o s  . . .  <TASTE>"), 0u);
  EXPECT_EQ(startPromptAttr, 143);  // blinking white
  EXPECT_EQ(series.escHintWhenBegun, std::string(13, ' '));
  // 2 - 1 + 2 = 3 of 6 points in 30 s; the hint is back for the question after the series.
  EXPECT_NE(console.Row(5).find("3 von 6 Punkten wurden in  0:30 Minuten erreicht"),
            std::string::npos)
      << console.Dump();
  // The pause belongs to the evaluation: the ungraded run in WithoutGradingThereIsNoEvaluation
  // expects 0.
  EXPECT_EQ(console.PausedMilliseconds(), 10000);
  // Still the initial -1, which no elapsed time can be, so ShowTimeWithoutGrading was not called.
  EXPECT_EQ(series.ungradedTime, -1);
  EXPECT_EQ(console.Text(65, 2, 13), "<ESC>= Zurück");
  EXPECT_EQ(console.Text(1, 25, 37), " N e u e  Berechnung mit . . . <LEER>");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(TrainingSeries, AsksGradingAtTheSeriesPlace) {
  TestConsole console;
  console.Keys(Script({"s", kEsc}));
  FakeSeries series(console);
  RunTrainingSeries(series);
  // Esc ends the run with the question still on the screen. It stands at column 50, row 5 of the
  // fake's layout, not at the default column 60, row 4.
  EXPECT_EQ(console.Text(50, 5, 18), "Benotung (J/N):  J");
}

TEST(TrainingSeries, EscAtAnyPromptLeavesBeforeTheNextStep) {
  const struct {
    std::vector<int> keys;
    const char* log;
  } cases[] = {
      {Script({kEsc}), "settings(new) "},
      {Script({"s", kEsc}), "settings(new) "},                 // grading
      {Script({"s", kEnter, kEsc}), "settings(new) banner "},  // start prompt
      {Script({"s", "N", kEnter, "x", "r", "r", "r", kEsc}),   // after the series
       "settings(new) banner begin problem1 problem2 problem3 "},
  };
  for (const auto& c : cases) {
    TestConsole console;
    console.Keys(c.keys);
    FakeSeries series(console);
    RunTrainingSeries(series);
    EXPECT_EQ(series.log, c.log);
    // Esc is the last key of each script, so none left over shows that the run got as far as the
    // prompt meant by the case.
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST(TrainingSeries, WithoutGradingThereIsNoEvaluation) {
  TestConsole console;
  console.Keys(Script({"s", "N", kEnter, "x", "r", "r", "r", kEsc}));
  FakeSeries series(console);
  RunTrainingSeries(series);
  EXPECT_EQ(series.log.find("evaluation"), std::string::npos);
  // Three problems of 10 s each; the prompts before and after them do not move the clock.
  EXPECT_DOUBLE_EQ(series.ungradedTime, 30);
  EXPECT_EQ(console.PausedMilliseconds(), 0);
  for (int row = 1; row <= 25; ++row)
    EXPECT_EQ(console.Row(row).find("B e w e r t u n g"), std::string::npos);
}

TEST(TrainingSeries, SpaceStartsANewSeriesWithNewSettings) {
  TestConsole console;
  console.Keys(Script({"s", "N", kEnter, "x", "r", "r", "r", kSpace, kEsc}));
  FakeSeries series(console);
  RunTrainingSeries(series);
  // The second entry is settings(new) because the space bar leaves askNew at true. The Esc that
  // follows is read by ChooseSettings, so no second banner appears.
  EXPECT_EQ(series.log, "settings(new) banner begin problem1 problem2 problem3 settings(new) ");
}

TEST(TrainingSeries, ASeriesThatFillsTheScreenEndsWhenNoProblemFits) {
  TestConsole console;
  // Five answers, then Esc. Were a sixth problem asked, it would take the Esc as its answer and
  // the log would show problem6.
  console.Keys(Script({"s", kEnter, "x", "r", "r", "w", "r", "r", kEsc}));
  FakeSeries series(console, 5);
  RunTrainingSeries(series);
  EXPECT_EQ(series.log,
            "settings(new) banner begin problem1 problem2 problem3 problem4 problem5 evaluation ");
  // 4 x 2 - 1 = 7 of 10 points, the possible points summed over the problems asked.
  EXPECT_NE(console.Row(5).find("7 von 10 Punkten wurden in  0:50 Minuten erreicht"),
            std::string::npos)
      << console.Dump();
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(TrainingSeries, ANegativeTotalIsEvaluatedAsZero) {
  TestConsole console;
  // Three wrong answers sum to -3, which is evaluated as 0, while the possible points stay at 3 x
  // 2 = 6.
  console.Keys(Script({"s", kEnter, "x", "w", "w", "w", kEsc}));
  FakeSeries series(console);
  RunTrainingSeries(series);
  EXPECT_NE(console.Row(5).find("0 von 6 Punkten"), std::string::npos) << console.Dump();
  EXPECT_NE(console.Row(7).find("ungenügend"), std::string::npos);
}

TEST(TrainingSeries, ElapsedTimeCountsAcrossMidnight) {
  TestConsole console;
  // Ten seconds before midnight: the first problem ends at 0:00:00 and the other two fall on the
  // new day, so a difference of plain times of day would not give 30 s.
  console.SetTime(23, 59, 50);
  console.Keys(Script({"s", kEnter, "x", "r", "r", "r", kEsc}));
  FakeSeries series(console);
  RunTrainingSeries(series);
  EXPECT_NE(console.Row(5).find("in  0:30 Minuten"), std::string::npos) << console.Dump();
}

TEST(TrainingSeries, OldOrNewSettingsDecideWhatTheNextSeriesAsks) {
  TestConsole console;
  // First series, then "a" (old settings), second series, then "n", third settings: Esc.
  // Keys other than A, N and Esc are ignored at the question, extended keys included.
  console.Keys(Script({"s", "N", kEnter, "x", "r", "r", "r", "x", platform::keys::Down(), "a", "s",
                       "N", kEnter, "x", "r", "r", "r", "n", kEsc}));
  std::string question;
  // The seven keys are "s", "N", Enter, "x" and three "r", so the run is now waiting at the
  // question after the first series.
  console.OnKeyRead([&](TestConsole& c) {
    if (c.KeysRead() == 7) question = c.Row(25);
  });
  FakeSeries series(console, RepeatPrompt::kOldOrNewSettings);
  RunTrainingSeries(series);
  // Lower-case "a" and "n" are accepted because the key is upper-cased before it is compared; "a"
  // leads to settings(kept), "n" to settings(new).
  EXPECT_EQ(series.log,
            "settings(new) banner begin problem1 problem2 problem3 "
            "settings(kept) banner begin problem1 problem2 problem3 settings(new) ");
  EXPECT_EQ(question.find(std::string(" N o c h m a l   .  .  .  ? ") +
                          "    Mit  [A] = alten ,  [N] = neuen Einstellungen"),
            0u);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(ProblemCountBanner, HoldsTheCountAfterItsBlanksInSeventySixColumns) {
  for (int blanks : {3, 8, 28}) {
    SCOPED_TRACE(blanks);
    TestConsole console;
    ProblemCountBanner(6, " 8  A u f g a b e n", blanks);
    // The count is 19 columns wide, so 76 - 19 = 57 blanks are shared by the two sides: 3 and 54,
    // 8 and 49, or 28 and 29.
    EXPECT_EQ(console.Text(3, 6, 76),
              std::string(blanks, ' ') + " 8  A u f g a b e n" + std::string(57 - blanks, ' '));
    EXPECT_EQ(console.Attr(3, 6), 30);
    // Column 78 is the last of the bar (3 + 76 - 1); column 79 must already have the normal
    // attribute.
    EXPECT_EQ(console.Attr(78, 6), 30);
    EXPECT_EQ(console.Attr(79, 6), 7);
  }
}

TEST(WaitForSettingKey, TakesOnlyADigitOfTheRangeAndEchoesIt) {
  TestConsole console;
  // Digits outside 1..3, a letter and an extended key whose scan code is the code of "2".
  console.Keys(Script({"0", "4", "x", platform::keys::Extended('2'), "2"}));
  // WaitForSettingKey is given no colour, so its echo is expected in the attribute current at the
  // call.
  Write(InlineAttr(11));
  EXPECT_EQ(WaitForSettingKey(33, 4, '1', '3'), '2');
  EXPECT_EQ(console.Text(33, 4, 1), "2");
  EXPECT_EQ(console.Attr(33, 4), 11);
  EXPECT_EQ(console.KeysLeft(), 0u);

  // Neither the refused "9" nor Esc may be echoed, so the cell stays blank.
  console.Keys(Script({"9", kEsc}));
  EXPECT_EQ(WaitForSettingKey(45, 4, '1', '3'), kEsc);
  EXPECT_EQ(console.Text(45, 4, 1), " ");
}

TEST(AskOldOrNewSettings, WaitsWithTheCursorBehindTheQuestion) {
  TestConsole console;
  console.Type("A");
  EXPECT_EQ(AskOldOrNewSettings(), 'A');
  // The prompt's last piece, InlineAt(27, 25), brings the cursor back here from the end of the
  // text about the settings.
  EXPECT_EQ(console.screen().CursorScreenColumn(), 27);
  EXPECT_EQ(console.screen().CursorScreenRow(), 25);
  EXPECT_EQ(console.Text(65, 2, 13), "<ESC>= Zurück");
  EXPECT_EQ(console.Attr(65, 2), 15);
  console.Key(kEsc);
  EXPECT_EQ(AskOldOrNewSettings(), kEsc);
}

}  // namespace
}  // namespace kit
