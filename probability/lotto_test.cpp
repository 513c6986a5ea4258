#include "probability/lotto.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "kit/keys.h"
#include "kit/number_format.h"
#include "kit/test_screen.h"
#include "platform/random.h"
#include "platform/test_console.h"

namespace probability {
namespace {

using kit::kBackspace;
using kit::kEnter;
using kit::kEsc;
using kit::testing::ExpectCells;
using kit::testing::Script;
using platform::keys::Down;
using platform::keys::Up;

TEST(MoneyEditor, KeysMoveTypeAndTakeValuesWithinTheirLimits) {
  const struct {
    const char* name;
    std::vector<int> keys;
    int64_t stake;
    std::array<int64_t, 4> prizes;
  } cases[] = {
      {"OkayAtOnce", Script({kEnter}), 100, {500, 10000, 1000000, 100000000}},
      // Down from OKAY is the stake; 7 is above 5.00 and leaves 1.00.
      {"StakeTooHigh",
       Script({Down(), "7", kEnter, Up(), Up(), kEnter}),
       100,
       {500, 10000, 1000000, 100000000}},
      {"CommaIsThePoint",
       Script({Down(), "4,5", kEnter, Up(), Up(), kEnter}),
       450,
       {500, 10000, 1000000, 100000000}},
      // 2.345 DM is rounded on its decimal text: 2.35.
      {"PrizeRoundedToCents",
       Script({Down(), Down(), "2.345", Down(), Down(), Down(), Down(), kEnter}),
       100,
       {235, 10000, 1000000, 100000000}},
      // A second point is ignored, Backspace takes the last character back.
      {"BackspaceAndOnePoint",
       Script({Down(), "0..19", kBackspace, "5", Up(), kEnter}),
       15,
       {500, 10000, 1000000, 100000000}},
      {"BelowTheLimit",
       Script({Down(), "0.05", Up(), kEnter}),
       100,
       {500, 10000, 1000000, 100000000}},
      {"LargestPrize",
       Script({Up(), "10000000", Up(), Up(), Up(), Up(), Up(), kEnter}),
       100,
       {500, 10000, 1000000, 1000000000}},
      // Enter moves on from a field; Up from the stake reaches OKAY.
      {"EnterMovesOn",
       Script({Down(), kEnter, "50", kEnter, Up(), Up(), Up(), kEnter}),
       100,
       {5000, 10000, 1000000, 100000000}},
  };
  for (const auto& c : cases) {
    platform::TestConsole console;
    console.Keys(c.keys);
    LottoMoney money;
    try {
      EXPECT_TRUE(MoneyEditor(money)) << c.name;
    } catch (const platform::ScriptExhausted&) {
      ADD_FAILURE() << c.name << " still waits";
      continue;
    }
    EXPECT_EQ(console.KeysLeft(), 0u) << c.name;
    EXPECT_EQ(money.stake, c.stake) << c.name;
    EXPECT_EQ(money.prizes, c.prizes) << c.name;
  }
}

TEST(MoneyEditor, Screen) {
  platform::TestConsole console;
  console.Keys(Script({Down(), "4,"}));
  LottoMoney money;
  EXPECT_THROW(MoneyEditor(money), platform::ScriptExhausted);
  ExpectCells(console, {
                           {1, 25, "B i t t e   w ä h l e n  . . .   [↑] [↓]", 15},
                           {55, 25, "E n d e =>  O K A Y  [<┘]"},
                           {17, 7, "< Geldeingabe >", 0x2F},
                           {6, 9, "Einsatz pro Tippreihe", 0x2E},
                           {6, 10, "    (0.10  ...  5.00) DM:"},
                           // The stake field active, being typed; OKAY left in white on green.
                           {39, 10, ">4.  <", 116},
                           {6, 13, "3          (1 .. 100) DM:         5.00 ", 0x2F},
                           {6, 16, "6  (1000 .. 10000000) DM:   1000000.00 "},
                           {20, 17, "W e r t e : "},
                           {33, 17, "  O K A Y  ", 47},
                       });
}

TEST(MoneyEditor, EscLeaves) {
  platform::TestConsole console;
  console.Keys(Script({Down(), "3", kEsc}));
  LottoMoney money;
  EXPECT_FALSE(MoneyEditor(money));
  EXPECT_EQ(money.stake, 100);
}

TEST(ShowBalance, StakesAndPrizesInWholeMarks) {
  platform::TestConsole console;
  LottoMoney money;
  ShowBalance(money, {43600, 41300, 13238, 1765, 97, 2, 0}, 100000);
  ExpectCells(console, {
                           {15, 7, "< B i l a n z >"},
                           {8, 9, "Einsatz:            100000 DM", 0x74},
                           {8, 10, "-----------------------------", 0x71},
                           {8, 11, "R      Gewinn           Summe", 0x70},
                           {8, 12, "3        5.00         8825 DM", 0x71},
                           {8, 13, "4      100.00         9700 DM"},
                           {8, 14, "5    10000.00        20000 DM"},
                           {8, 15, "6  1000000.00            0 DM"},
                           {11, 17, "insgesamt:        38525 DM", 0x70},
                       });
}

TEST(ShowBalance, LargestRunsDoNotOverflow) {
  platform::TestConsole console;
  LottoMoney money;
  money.stake = 500;
  money.prizes = {10000, 100000, 10000000, 1000000000};
  // Beyond what 32 bits hold: 999999999 rows at 5 DM, 17.65 million of them with 3 correct.
  ShowBalance(money, {0, 0, 0, 17650000, 0, 0, 70}, 999999999);
  EXPECT_EQ(console.Text(8, 9, 29), "Einsatz:        4999999995 DM");
  EXPECT_EQ(console.Text(8, 12, 29), "3      100.00   1765000000 DM");
  EXPECT_EQ(console.Text(8, 15, 29), "6 10000000.00    700000000 DM");
  EXPECT_EQ(console.Text(11, 17, 26), "insgesamt:   2465000000 DM");
  EXPECT_EQ(WholeMarks(250), 3);
  EXPECT_EQ(WholeMarks(249), 2);
  EXPECT_EQ(WholeMarks(-250), -3);
}

// Counts rows for real, on one thread, while the test console's clock moves on by a
// microsecond a row: the speed test then measures a million rows a second.
class LottoScreen : public ::testing::Test {
 protected:
  platform::TestConsole console;
  std::vector<int64_t> runs;
  double secondsPerRow = 1e-6;
  RowCounter counter = [this](int64_t rows) {
    runs.push_back(rows);
    console.AdvanceClock(static_cast<double>(rows) * secondsPerRow);
    // The speed test's counts are not shown: its largest runs count fewer rows.
    return SimulateRows(std::min<int64_t>(rows, 2000000), 1, 1);
  };
  void RunUntilWaiting(const std::vector<int>& keys) {
    console.Keys(keys);
    EXPECT_THROW(LottoSimulation(counter), platform::ScriptExhausted);
  }
};

TEST_F(LottoScreen, SpeedTestAndRunTimeTable) {
  RunUntilWaiting(Script({"x"}));
  // 1000, 5000 and 25000 rows, the last one over 0.01 s, then a run of about a second.
  EXPECT_EQ(runs, (std::vector<int64_t>{1000, 5000, 25000, 1000000}));
  ExpectCells(console, {
                           {14, 7, "< W a r n u n g >", 0x4E},
                           {6, 9, " Tippreihen:     Laufzeit (ca):"},
                           {6, 11, "     10.000             < 1 s"},
                           {6, 13, "  1.000.000               1 s"},
                           {6, 14, " 10.000.000              10 s"},
                           {6, 15, "100.000.000        1 min 40 s"},
                           {1, 25, "B i t t e   e i n g e b e n  . . ."},
                           {3, 4, "Anzahl der Tippreihen:", 15},
                       });
}

TEST_F(LottoScreen, TheSpeedTestStopsAtTheMostRowsWhenTheClockStands) {
  secondsPerRow = 0;
  RunUntilWaiting(Script({"x"}));
  EXPECT_EQ(runs.back(), kMostRows);
  EXPECT_EQ(runs.size(), 10u);  // 1000 * 5^k up to 390625000, then the cap
  EXPECT_EQ(console.Text(6, 15, 29), "100.000.000             < 1 s");
}

TEST_F(LottoScreen, ZeroRowsAreRefusedLongRunsNeedConfirmation) {
  std::vector<std::string> screens;  // the screen at every key read
  console.OnKeyRead([&screens](platform::TestConsole& c) { screens.push_back(c.Dump()); });
  // 0 rows: asked again. 500 million rows take 500 s: the warning; Esc asks again,
  // 400 million rows are confirmed with Enter.
  RunUntilWaiting(Script({"x", "0\r", "500000000\r", kEsc, "400000000\r", kEnter}));
  EXPECT_EQ(runs.size(), 4u);  // the speed test's only
  ASSERT_GE(screens.size(), 14u);
  const std::string warning = screens[13];
  EXPECT_NE(warning.find(" Warnung !!!  ===>         8 min 20 s             OK= [<┘]      "
                         "Abbruch= [ESC] "),
            std::string::npos)
      << warning;
  EXPECT_NE(warning.find("Laufzeit:         8 min 20 s"), std::string::npos) << warning;
  EXPECT_EQ(console.screen().TakeBells(), 2);
  // Now at the money question.
  ExpectCells(console, {{55, 4, "Geldangaben (J/N):  J"}, {3, 6, "Laufzeit:         6 min 40 s"}});
}

TEST_F(LottoScreen, RunWithoutMoney) {
  // N at the money question: no editor, no balance.
  RunUntilWaiting(Script({"x", "100000\r", "n", kEnter}));
  EXPECT_EQ(runs.back(), 100000);
  ExpectCells(console, {
                           {53, 5, "< Gewinnzahlen >"},
                           {46, 6, " ", 31},
                           {49, 8, "< A u s w e r t u n g >", 0x1E},
                           {45, 9, " Richtige   Anzahl   Chance"},
                           {45, 10, " ──────"},
                           {3, 5, "Ausgewertete Versuche:  100000", 15},
                           {3, 6, "Laufzeit:              < 1 s"},
                           {10, 20, "100 Tippreihen", 0x3E},
                           {1, 25, "N e u e   E i n g a b e    .  .  .   [<┘]"},
                           {65, 2, "<ESC>= Zurück"},
                       });
  EXPECT_EQ(console.Dump().find("B i l a n z"), std::string::npos);
  int64_t total = 0;
  for (int i = 0; i <= 6; ++i) {
    EXPECT_EQ(console.Text(45, 11 + i, 5), kit::Num(i, 5));
    EXPECT_EQ(console.Text(71, 11 + i, 2), " %");
    total += std::stoll(console.Text(50, 11 + i, 12));
  }
  EXPECT_EQ(total, 100000);
}

TEST_F(LottoScreen, LongerRunsRefineTheEstimate) {
  // Two million rows go at half the speed: 2 microseconds a row.
  RowCounter slower = [this](int64_t rows) {
    secondsPerRow = rows == 2000000 ? 2e-6 : 1e-6;
    return counter(rows);
  };
  std::vector<std::string> screens;  // the screen at every key read
  console.OnKeyRead([&screens](platform::TestConsole& c) { screens.push_back(c.Dump()); });
  console.Keys(Script({"x", "100000\r", "n", kEnter, kEnter, "2000000\r", kEnter, kEnter}));
  EXPECT_THROW(LottoSimulation(slower), platform::ScriptExhausted);
  ASSERT_GE(screens.size(), 21u);
  // After the shorter run the table is as the speed test left it.
  EXPECT_NE(screens[11].find("100.000.000        1 min 40 s"), std::string::npos) << screens[11];
  // The longer run was timed: 4 s, and the table follows it.
  EXPECT_NE(screens[20].find("Laufzeit:                4 s"), std::string::npos) << screens[20];
  EXPECT_EQ(console.Text(6, 15, 29), "100.000.000        3 min 20 s");
}

}  // namespace
}  // namespace probability
