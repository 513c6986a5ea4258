/*
 * Plays the time span exercise on a scripted console: a test queues keys, may copy parts of the
 * screen as keys are read, runs TimeSpanTraining to its end and checks the copies and the final
 * screen. The expected answers come from drawing the problems beforehand with the same clock seed,
 * so the clock has to be set before that and stay put. KeysLeft at 0 shows that the run used up
 * its script.
 */
#include "quantities/time_span_training.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kit/app_frame.h"
#include "kit/keys.h"
#include "platform/cp437.h"
#include "platform/random.h"
#include "platform/test_console.h"
#include "quantities/time_span.h"
#include "quantities/time_value.h"

namespace quantities {
namespace {

using platform::TestConsole;

// Foresees the problems of the run that follows: with a fixed console clock, seeding again repeats
// the random sequence. This holds as long as the training draws its problems first after seeding,
// in the same order.
std::vector<TimeSpanProblem> ProblemsToCome(int level) {
  platform::SeedRandomFromClock();
  std::vector<TimeSpanProblem> problems;
  for (int i = 0; i < kTimeSpanProblems; ++i) problems.push_back(DrawTimeSpanProblem(level));
  return problems;
}

// The four digits that type minutes as HH and MM.
std::string Digits(int hours, int minutes) {
  // Two ints of up to 11 characters and the final zero need 23 bytes, so nothing is cut off.
  char text[24];
  std::snprintf(text, sizeof text, "%02d%02d", hours, minutes);
  return text;
}

// Text of a kept screen, as TestConsole::Text reads the current one.
std::string TextOf(const platform::ScreenModel& screen, int column, int row, int count) {
  std::string text;
  // Counts screen cells, not bytes: an umlaut or box character fills one cell but takes several
  // bytes.
  for (int c = column; c < column + count; ++c)
    platform::AppendUtf8(text, platform::GlyphOf(screen.At(c, row).code));
  return text;
}

class TimeSpanTrainingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console.SetTime(8, 12, 40, 5);
    kit::AppFrame(3, true);
  }

  TestConsole console;
};

TEST_F(TimeSpanTrainingTest, SettingsScreenShowsTheExample) {
  // The 5 lies outside 1..3; the 1 expected in the field below shows that it was refused.
  console.Type("5").Type("1").Key(kit::kEsc);
  std::string status;
  console.OnKeyRead([&](TestConsole& t) {
    // No key has been taken at this point, so this is the status line the player first sees.
    if (t.KeysRead() == 0) status = t.Row(25);
  });
  TimeSpanTraining();

  EXPECT_NE(console.Row(2).find("Z E I T E N - T R A I N I N G"), std::string::npos);
  const struct {
    int column, row;
    const char* text;
    int attr;
  } cells[] = {
      {31, 9, "< B e i s p i e l >", 0x3F},
      {17, 11, "Anfang", 0x3E},
      {37, 11, "Ende", 0x3E},
      {55, 11, "Zeitdauer", 0x3E},
      {15, 13, "11.20 Uhr", 0x3F},
      {35, 13, "17.10 Uhr", 0x3F},
      {55, 13, " 5:50 h", 0x3F},
      {15, 15, "22.47 Uhr", 0x3F},
      {35, 15, " 2.16 Uhr", 0x3F},
      {55, 15, " 3:29 h", 0x3F},
      {3, 4, "Schwierigkeitsstufe (1..3):", 15},
      {31, 4, "1", 11},
      {60, 4, "Benotung (J/N):  J", 15},
  };
  for (const auto& cell : cells) {
    SCOPED_TRACE(cell.text);
    const int length = static_cast<int>(std::string(cell.text).size());
    EXPECT_EQ(console.Text(cell.column, cell.row, length), cell.text);
    EXPECT_EQ(console.Attr(cell.column, cell.row), cell.attr);
  }
  EXPECT_EQ(console.Text(7, 9, 1), "┌");
  EXPECT_EQ(console.Text(74, 17, 1), "┘");
  EXPECT_EQ(status.find("B i t t e   w ä h l e n  . . ."), 0u);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(TimeSpanTrainingTest, TwoPointsForTheTimeOneForTheMinutesAlone) {
  const int level = 2;
  const std::vector<TimeSpanProblem> problems = ProblemsToCome(level);
  // Three keys lead to the first problem: the level, Enter for the preset grading, and a key at
  // the start prompt. The counts in the hook below build on this.
  console.Key('0' + level).Key(kit::kEnter).Key('x');
  // Problem 2 has only its minutes right, problem 3 is one minute off; the others are
  // right: 7 x 2 + 1 = 13 of 16 points.
  for (int number = 1; number <= kTimeSpanProblems; ++number) {
    const int expected = ExpectedMinutes(problems[number - 1], AskedItem(number));
    int hours = expected / 60, minutes = expected % 60;
    // The modulo keeps the wrong answer a valid time (23 hours become 0), while the minutes stay
    // right and earn their point.
    if (number == 2) hours = (hours + 1) % 24;
    if (number == 3) minutes = (minutes + 1) % 60;
    console.Type(Digits(hours, minutes)).Key(kit::kEnter);
  }
  console.Key(kit::kEsc);
  std::string banner, startPrompt, status, evaluation;
  int bannerAttr = 0, escHintAttr = 0, startPromptAttr = 0;
  // The evaluation panel covers rows 4-8: the problems are read before it, problem 8
  // (row 22, marked last) afterwards.
  platform::ScreenModel beforeLastMark;
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 2) {
      banner = t.Text(3, 6, 76) + t.Text(65, 2, 13);
      bannerAttr = t.Attr(78, 6);
      escHintAttr = t.Attr(65, 2);
      startPrompt = t.Row(25);
      startPromptAttr = t.Attr(1, 25);
    }
    if (t.KeysRead() == 3) status = t.Row(25);
    // A problem takes five keys, four digits and Enter. After 3 + 40 - 1 = 42 keys the last Enter
    // is still to come, so problems 1 to 7 are marked and the panel does not cover them yet.
    if (t.KeysRead() == 3 + 5 * 8 - 1) beforeLastMark = t.screen();
    if (t.KeysRead() == 3 + 5 * 8) evaluation = t.Row(5) + t.Row(6);
  });
  TimeSpanTraining();

  std::string expectedBanner = " 8 Aufgaben:" + std::string(64, ' ');
  // Index i lies in screen column 3 + i, so the headings start at columns 25, 46 and 65.
  expectedBanner.replace(22, 7, " Anfang");
  expectedBanner.replace(43, 4, "Ende");
  expectedBanner.replace(62, 9, "Zeitdauer");
  EXPECT_EQ(banner, expectedBanner + "<ESC>= Zurück");
  EXPECT_EQ(bannerAttr, 30);
  // The hint and the blinking start prompt stand on black, not on the banner's blue.
  EXPECT_EQ(escHintAttr, 15);
  EXPECT_EQ(startPrompt.find(" Achtung,  fertig,   l o s  . . .  <TASTE>"), 0u) << startPrompt;
  EXPECT_EQ(startPromptAttr, 143);
  EXPECT_EQ(
      status.find("Bitte  Z e i t e n  eingeben mit <RET>       . . .   die  Z e i t  läuft !"),
      0u);

  for (int number = 1; number <= kTimeSpanProblems; ++number) {
    SCOPED_TRACE(number);
    const TimeSpanProblem& p = problems[number - 1];
    const TimeItem item = AskedItem(number);
    const int row = 6 + 2 * number;
    // Problem 1 stands in row 8, under the panel at the end, and problem 8 gets its mark with the
    // last Enter, so one screen cannot serve for both.
    const platform::ScreenModel& screen = number < 8 ? beforeLastMark : console.screen();
    const auto text = [&](int column, int count) { return TextOf(screen, column, row, count); };
    const auto attr = [&](int column) { return screen.At(column, row).attr; };
    // The values not asked stay shown; the asked one lies under its field.
    if (item != TimeItem::kStart) {
      EXPECT_EQ(text(25, 11), TimeValueText(p.start) + "  Uhr ");
    }
    if (item != TimeItem::kEnd) {
      EXPECT_EQ(text(45, 11), TimeValueText(p.end) + "  Uhr ");
    }
    if (item != TimeItem::kDuration) {
      std::string duration = TimeValueText(p.duration);
      duration[2] = ':';
      EXPECT_EQ(text(65, 9), duration + "  h ");
    }
    // Depends on the numeric values of TimeItem, with 20 columns from one field to the next.
    const int fieldColumn = 20 * static_cast<int>(item) + 4;
    EXPECT_EQ(attr(fieldColumn), 112);
    const int expected = ExpectedMinutes(p, item);
    if (number == 2 || number == 3) {
      std::string shown = TimeValueText(expected);
      if (item == TimeItem::kDuration) shown[2] = ':';
      EXPECT_EQ(text(3, 6), std::to_string(number).insert(0, " ") + ". f ");
      EXPECT_EQ(text(9, 5), shown);
      EXPECT_EQ(attr(3), 116);
      EXPECT_EQ(attr(13), 116);
    } else {
      EXPECT_EQ(text(3, 9), " " + std::to_string(number) + ".  okay");
      EXPECT_EQ(attr(3), 10);
    }
  }
  // Six right answers give 12 points and problem 2 adds one. The time is 0:00 because the clock
  // stays where SetUp put it.
  EXPECT_NE(evaluation.find("13 von 16 Punkten wurden in  0:00 Minuten erreicht"),
            std::string::npos)
      << evaluation;
  EXPECT_EQ(console.Text(3, 4, 23), "  S t u f e  ( 2 )     ");
  EXPECT_EQ(console.Text(1, 25, 37), " N e u e  Berechnung mit . . . <LEER>");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(TimeSpanTraining, EscLeavesAtEveryPromptBeforeTheProblems) {
  const std::vector<int> scripts[] = {
      {kit::kEsc},
      {'3', kit::kEsc},
      {'3', 'N', kit::kEnter, kit::kEsc},
  };
  for (const std::vector<int>& keys : scripts) {
    // A new console for each script keeps keys from carrying over. Leaving too early would leave
    // keys in the queue, which the check below would notice.
    TestConsole console;
    console.Keys(keys);
    TimeSpanTraining();
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

}  // namespace
}  // namespace quantities
