#include "probability/game_booth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/keys.h"
#include "kit/test_screen.h"
#include "platform/test_console.h"

namespace probability {
namespace {

using kit::testing::ExpectCells;

// A wheel of one field: every spin hits it.
BoothState OneField(int prize, int64_t stake, int64_t booth, int64_t player) {
  BoothState state;
  state.wheel = {2, {2}};
  state.prizes = {prize};
  state.stake = stake;
  state.boothStart = booth;
  state.playerStart = player;
  StartGames(state);
  return state;
}

TEST(BoothGames, MoneyInCentsKeepsTheLastStake) {
  // 0.30 DM at a stake of 0.10: three games, not two.
  BoothState state = OneField(0, 10, 1000, 30);
  PlayGame(state);
  PlayGame(state);
  EXPECT_EQ(state.player, 10);
  EXPECT_FALSE(GamesOver(state));
  const Game third = PlayGame(state);
  EXPECT_EQ(third.winner, Winner::kBooth);
  EXPECT_EQ(state.player, 0);
  EXPECT_EQ(state.booth, 1030);
  EXPECT_TRUE(GamesOver(state));
  EXPECT_EQ(state.hits, std::vector<int>{3});
}

TEST(BoothGames, WinnersAndTheEndsOfARun) {
  const struct {
    const char* name;
    int prize;
    int64_t stake, booth, player;
    Winner winner;
    bool overAfterOne;
  } cases[] = {
      {"StakeEqualsPrize", 2, 200, 1000, 1000, Winner::kNobody, false},
      // The booth starts with the top prize: the first game the player wins ends the run.
      {"BoothCannotPayTheTopPrize", 5, 150, 500, 1000, Winner::kPlayer, true},
      {"PlayerCannotPayTheStake", 0, 150, 1000, 299, Winner::kBooth, true},
  };
  for (const auto& c : cases) {
    BoothState state = OneField(c.prize, c.stake, c.booth, c.player);
    EXPECT_EQ(PlayGame(state).winner, c.winner) << c.name;
    EXPECT_EQ(GamesOver(state), c.overAfterOne) << c.name;
  }
  BoothState even = OneField(1, 100, 100, 100);
  while (!GamesOver(even)) PlayGame(even);
  EXPECT_EQ(even.games, kMostGames);
}

TEST(BoothGames, MeanAndHighestPrize) {
  BoothState state;
  state.wheel = {4, {3, 4}};
  state.prizes = {0, 999};
  EXPECT_DOUBLE_EQ(MeanPrize(state), 249.75);
  EXPECT_EQ(HighestPrize(state), 999);
}

// The booth with the keys until it waits for the next one.
void RunUntilWaiting(platform::TestConsole& console, const std::string& keys) {
  console.Type(keys);
  EXPECT_THROW(GameBooth(), platform::ScriptExhausted);
}

// Intro key, a wheel of 4 sectors in fields of 1 and 3, Enter.
const std::string kWheel = "x4\r1\r3\r\r";

TEST(BoothScreen, EnterIsRefusedWhileEveryPrizeIsZero) {
  platform::TestConsole console;
  RunUntilWaiting(console, kWheel + "0\r0\r\r\r");
  ExpectCells(console, {
                           {40, 4, "Ein Gewinn muß über 0 DM liegen !", 140},
                           {1, 25, "<N> = Neue Gewinn-Eingabe      <RETURN> = Fortsetzung"},
                       });
  // N: the prizes anew; with one above 0 Enter goes on to the conditions.
  platform::TestConsole again;
  RunUntilWaiting(again, kWheel + "0\r0\r\rn999\r0\r\r");
  ExpectCells(again, {
                         {15, 11, "Einsatz pro Spiel ( 0.10 .. 999 ) DM"},
                         {15, 7, "Mittlere Gewinnausschüttung . . . . . . :  249.75"},
                         {15, 9, "Maximaler Gewinn  . . . . . . . . . . . :  999.00"},
                     });
}

TEST(BoothScreen, StakeRoundedOnItsTextAndThePlayerPaysAtLeastOneStake) {
  platform::TestConsole console;
  // 0.05 and 5.01 are outside 0.10 .. 5; 2.345 is 2.35. The player needs at least 3 DM:
  // 2 is refused.
  RunUntilWaiting(console, kWheel + "5\r0\r\r0.05\r5.01\r2.345\r5\r2\r3\r");
  ExpectCells(console, {
                           {58, 11, "  2.35"},
                           {20, 14, "Bude    (    5 ..   100 ) DM"},
                           {58, 14, "  5.00"},
                           {20, 15, "Spieler (    3 ..   118 ) DM"},
                           {58, 15, "  3.00"},
                           {1, 25, "<N> = Neue Geld-Eingabe        <RETURN> = Fortsetzung"},
                       });
}

TEST(BoothScreen, OneGameAnalysedAndCharted) {
  platform::TestConsole console;
  std::vector<std::string> screens;  // the screen at every key read
  console.OnKeyRead([&screens](platform::TestConsole& c) { screens.push_back(c.Dump()); });
  // Stake 1, booth 5, player 10; one game, Esc; the analysis, Enter; the chart.
  RunUntilWaiting(console, kWheel + "5\r0\r\r1\r5\r10\r\r\x1b\r");
  ASSERT_GE(screens.size(), 2u);
  const std::string& analysis = screens[screens.size() - 2];
  EXPECT_NE(analysis.find("Anzahl der Spiele . . . . . .:    1"), std::string::npos) << analysis;
  EXPECT_NE(analysis.find("Einsatz pro Spiel . . . . . .:   1.00 DM"), std::string::npos);
  EXPECT_NE(analysis.find("Mittlerer Gewinn  . . . . . .:   1.25 DM"), std::string::npos);
  // One bar of 100 % against the ideal 25 % and 75 %.
  ExpectCells(console, {
                           {2, 7, "110%", 15},
                           {2, 23, "Ideal:       25.0%        75.0%", 31},
                           {2, 22, " relH:", 90},
                           {1, 25, " W e i t e r  mit . . . <TASTE>"},
                       });
  // One of the two fields has the game: 100.0 % and 0.0 %.
  const double first = std::stod(console.Text(15, 22, 5));
  const double second = std::stod(console.Text(28, 22, 5));
  EXPECT_DOUBLE_EQ(first + second, 100);
  EXPECT_DOUBLE_EQ(first * second, 0);
}

TEST(BoothScreen, GamesOneKeyAtATime) {
  platform::TestConsole console;
  RunUntilWaiting(console, kWheel + "5\r0\r\r1\r100\r50\r\r  ");
  ExpectCells(console, {
                           {4, 4, "Einsatz:  1.00 DM", 15},
                           {42, 4, "Start: 100.00"},
                           {64, 4, " 50.00"},
                           {1, 25, "Spieler-Einsatz =  <LEER>"},
                           {63, 25, "Abbruch = <ESC>"},
                           {5, 6, " 1"},
                           {5, 7, " 2"},
                           {5, 8, " 3"},
                       });
  // Each line's capitals add up to the start capitals.
  for (int row = 6; row <= 8; ++row) {
    const double booth = std::stod(console.Text(49, row, 6));
    const double player = std::stod(console.Text(64, row, 6));
    EXPECT_DOUBLE_EQ(booth + player, 150) << row;
    const std::string winner = console.Text(32, row, 7);
    EXPECT_TRUE(winner == "Bude   " || winner == "Spieler") << winner;
  }
}

TEST(BoothScreen, EscLeavesAtTheIntroAndTheSectorQuestion) {
  for (const char* keys : {"\x1b", "x\x1b"}) {
    platform::TestConsole console;
    console.Type(keys);
    GameBooth();
    EXPECT_EQ(console.KeysLeft(), 0u) << keys;
  }
}

}  // namespace
}  // namespace probability
