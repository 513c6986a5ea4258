/*
 * Runs whole training series on a scripted test console and reads back the journal they leave.
 * LevelSeries supplies fixed problems and OneSeries the key presses of one run; RunTrainingSeries
 * takes the series through grading and evaluation to the record, which Records parses. Deferred
 * messages, the program path and the environment can outlast a single test, so the tests that
 * depend on them set or empty them.
 */
#include "kit/results_journal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "kit/keys.h"
#include "kit/panels.h"
#include "kit/test_screen.h"
#include "kit/training_series.h"
#include "kit/write.h"
#include "platform/deferred_messages.h"
#include "platform/program_path.h"
#include "platform/results_journal.h"
#include "platform/scratch_directory.h"
#include "platform/test_console.h"

namespace kit {
namespace {

using platform::TestConsole;
using testing::Script;

// Two problems of four points under the title " KOPFRECHNEN ": "r" earns them all, any
// other key one; 10 s each at 5 s a point. The evaluation names the level.
class LevelSeries : public TrainingSeries {
 public:
  explicit LevelSeries(TestConsole& console) : console_(console) {}
  // The title bar is drawn here because the record takes its training name from the last one,
  // without the blanks around it. One key is read, the "s" of the script; Esc would end the series
  // instead.
  bool ChooseSettings(bool) override {
    TitleBar(2, 1, kMagenta, kYellow, " KOPFRECHNEN ");
    return !ReadKeyPress().Is(kEsc);
  }
  SeriesLayout Layout() const override { return {60, 4, 2, RepeatPrompt::kNewCalculation}; }
  void DrawBanner() override {}
  void BeginProblems() override {}
  ProblemOutcome AskProblem(int) override {
    // The clock moves before the answer is read: two problems give the 20 s that the first test
    // expects.
    console_.AdvanceClock(10);
    return Points{ReadKeyPress().Is('r') ? 4 : 1, 4};
  }
  void ShowSettingsForEvaluation() override {
    Write(InlineAt(3, 4), InlineColour(kLightCyan), "  S t u f e  ( ", 2, " )      ");
  }
  // Seconds per point: 8 points allow 40 s, so the 20 s used bring no penalty.
  double Allowance() const override { return 5; }

 private:
  TestConsole& console_;
};

// Settings, grading answer, start, two answers, leave at the repeat prompt.
std::vector<int> OneSeries(const char* grading, const char* answers) {
  return Script({"s", grading, kEnter, "x", answers, kEsc});
}

std::vector<SeriesRecord> Records(const TestConsole& console) {
  const JournalRecords journal = ParseJournal(console.Journal());
  EXPECT_EQ(journal.damagedLines, 0) << console.Journal();
  return journal.records;
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // Copied into a string, since setenv may invalidate what getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    if (old_.empty())
      unsetenv(name_);
    else
      setenv(name_, old_.c_str(), 1);
  }

 private:
  const char* name_;
  std::string old_;
};

TEST(ResultsJournal, AGradedSeriesIsKeptWithItsTitleSettingsAndGrade) {
  TestConsole console;
  // Drops messages left by earlier tests, so the check for none at the end concerns this series
  // alone.
  platform::TakeDeferredMessages();
  console.Keys(OneSeries("J", "rw"));
  LevelSeries series(console);
  RunTrainingSeries(series);

  // rfind limited to position 0 is a starts-with test: the header has to open the journal.
  ASSERT_EQ(console.Journal().rfind(JournalHeader(), 0), 0u);
  const std::vector<SeriesRecord> records = Records(console);
  ASSERT_EQ(records.size(), 1u);
  const SeriesRecord& record = records[0];
  EXPECT_EQ(record.training, "KOPFRECHNEN");
  EXPECT_EQ(record.settings, "Stufe (2)");
  EXPECT_EQ(record.points, 5);
  EXPECT_EQ(record.maxPoints, 8);
  EXPECT_DOUBLE_EQ(record.seconds, 20);
  EXPECT_EQ(record.secondsAllowed, 40.0);
  EXPECT_TRUE(record.graded);
  EXPECT_EQ(record.penalty, 0);
  // 5 of 8: (100 * 3 / 8 + 20) / 15 = 3.83
  EXPECT_DOUBLE_EQ(record.gradeValue, 3.83);
  EXPECT_EQ(record.gradeWords, "befriedigend  ( minus )");
  EXPECT_EQ(record.date.size(), 10u);
  EXPECT_TRUE(platform::TakeDeferredMessages().empty());
}

TEST(ResultsJournal, ASeriesWithoutGradingIsKeptWithoutAGradeAndTheScreenUntouched) {
  TestConsole console;
  console.Keys(OneSeries("N", "rr"));
  LevelSeries series(console);
  RunTrainingSeries(series);

  // The settings were read off a copy of the screen: row 4 never showed them.
  EXPECT_EQ(console.Text(3, 4, 20).find("S t u f e"), std::string::npos) << console.Dump();
  const std::vector<SeriesRecord> records = Records(console);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_FALSE(records[0].graded);
  EXPECT_EQ(records[0].settings, "Stufe (2)");
  EXPECT_EQ(records[0].points, 8);
  EXPECT_EQ(records[0].gradeWords, "");
}

TEST(ResultsJournal, TheProgramIsTheRunningOneWhicheverItIs) {
  // A module program's graded drill: the kit names the program from its own file.
  platform::ScratchDirectory scratch("journal-program");
  { std::ofstream("pelko3") << "#!/bin/sh\n"; }
  ASSERT_EQ(chmod("pelko3", 0700), 0);
  platform::RememberProgramPath("./pelko3");
  TestConsole console;
  console.Keys(OneSeries("J", "rr"));
  LevelSeries series(console);
  RunTrainingSeries(series);
  // Done before the checks, as a failing ASSERT leaves the test at once and would skip it.
  platform::RememberProgramPath(nullptr);

  const std::vector<SeriesRecord> records = Records(console);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].program, "pelko3");
  EXPECT_EQ(records[0].gradeWords, "sehr gut");
}

TEST(ResultsJournal, SwitchedOffNothingIsWritten) {
  for (const char* off : {"aus", "AUS", "Aus"}) {
    // Lives for one pass of the loop, so the old value is back before the next spelling is set.
    const ScopedEnvironment environment(platform::kJournalSwitch, off);
    TestConsole console;
    console.Keys(OneSeries("J", "rr"));
    LevelSeries series(console);
    RunTrainingSeries(series);
    EXPECT_EQ(console.Journal(), "") << off;
  }
  // The variable being set is not enough to switch the journal off: with "an" the series is
  // written.
  const ScopedEnvironment environment(platform::kJournalSwitch, "an");
  TestConsole console;
  console.Keys(OneSeries("J", "rr"));
  LevelSeries series(console);
  RunTrainingSeries(series);
  EXPECT_NE(console.Journal(), "");
}

TEST(ResultsJournal, AJournalThatFailsLeavesTheScreensAsTheyWereAndDefersOneLine) {
  // The same series twice, the second time with a journal that cannot be written: every
  // screen the pupil sees is the same.
  std::vector<std::string> screens[2];
  for (int run = 0; run < 2; ++run) {
    TestConsole console;
    // In the second run this empties whatever the first left, so the one message counted below
    // belongs to the journal that failed.
    platform::TakeDeferredMessages();
    if (run == 1) console.FailJournal("/x/ergebnisse.csv: der Datenträger ist voll");
    // Copies the screen at each key read; the final screen, after which no key is read, is added
    // once the series has ended.
    console.OnKeyRead([&](TestConsole& c) { screens[run].push_back(c.Dump()); });
    console.Keys(OneSeries("J", "rw"));
    LevelSeries series(console);
    RunTrainingSeries(series);
    screens[run].push_back(console.Dump());
  }
  EXPECT_EQ(screens[0], screens[1]);
  const std::vector<std::string> messages = platform::TakeDeferredMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("\u201eKOPFRECHNEN\u201c (Stufe (2), Note befriedigend  ( minus ))"),
            std::string::npos)
      << messages[0];
  EXPECT_NE(
      messages[0].find("wurde nicht gespeichert: /x/ergebnisse.csv: der Datenträger ist voll"),
      std::string::npos)
      << messages[0];
}

TEST(ResultsJournal, ShowEvaluationAloneKeepsTheSeriesToo) {
  // A program with a loop of its own that calls the evaluation directly.
  TestConsole console;
  // No series runs here, so the title bar is drawn by hand to give the record its name.
  TitleBar(2, 1, kMagenta, kYellow, " BRUCHTRAINER ");
  ShowEvaluation(16, 16, 60, 5);
  const std::vector<SeriesRecord> records = Records(console);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].training, "BRUCHTRAINER");
  EXPECT_EQ(records[0].settings, "");
  EXPECT_EQ(records[0].gradeWords, "sehr gut");
  // 16 points at 5 s each.
  EXPECT_DOUBLE_EQ(*records[0].secondsAllowed, 80);
}

}  // namespace
}  // namespace kit
