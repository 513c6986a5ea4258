#include "probability/wheel_of_fortune.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/keys.h"
#include "kit/test_screen.h"
#include "platform/random.h"
#include "platform/test_console.h"

namespace probability {
namespace {

using kit::testing::ExpectCells;
using platform::ScriptExhausted;

TEST(SpinCounts, FieldsHitInProportionToTheirSectors) {
  platform::SeedRandom(3);
  const Wheel wheel{4, {1, 4}};
  const std::vector<int> hits = SpinCounts(wheel, 30000);
  EXPECT_EQ(hits[0] + hits[1], 30000);
  // 7500 expected, sigma 75.
  EXPECT_NEAR(hits[0], 7500, 3 * 75);
}

// Runs the wheel with the keys until it waits for the next one.
void RunUntilWaiting(platform::TestConsole& console, const std::string& keys) {
  console.Type(keys);
  EXPECT_THROW(WheelOfFortune(), ScriptExhausted);
}

TEST(WheelScreen, FourSectorsInTwoFieldsSpunThirtyThousandTimes) {
  platform::TestConsole console;
  // 70000 (beyond the field's number) and 30001 spins are refused and asked again.
  RunUntilWaiting(console, "4\r1\r3\r70000\r30001\r30000\r");
  ExpectCells(console, {
                           {27, 2, "G  L  Ü  C  K  S  R  A  D", 0x5E},
                           {50, 4, "Letzte  Drehanzahl: ", 15},
                           {70, 4, "30000", 11},
                           {3, 5, "  H ä u f i g k e i t s t a b e l l e   als   ", 30},
                           {2, 20, "Feld:", 15},
                           {8, 20, "1            2"},
                           {2, 21, "             "},
                           {2, 22, " relH:", 94},
                           {2, 23, "Ideal:       25.0%        75.0%", 31},
                           {79, 23, " ", 31},
                           {1, 25, "N e u e   E i n g a b e  .  .  .     oder   <ESC>", 15},
                       });
  // The relative frequencies under their bars, within three sigma (0.75 points).
  const double first = std::stod(console.Text(15, 22, 4));
  const double second = std::stod(console.Text(28, 22, 4));
  EXPECT_NEAR(first, 25, 0.75);
  EXPECT_NEAR(first + second, 100, 0.11);
  EXPECT_EQ(console.Text(19, 22, 1), "%");
}

TEST(WheelScreen, TwentyThreeTypedFieldsAndAnAutomaticTwentyFourth) {
  platform::TestConsole console;
  std::string keys = "1000\r";
  for (int i = 0; i < 23; ++i) keys += "1\r";
  RunUntilWaiting(console, keys);
  // The list scrolled inside its window: field 24 on its last row, 977 sectors.
  ExpectCells(console, {
                           {24, 18, "24", 15},
                           {39, 18, "977"},
                           {54, 18, "  0"},
                           {24, 17, "23"},
                           {39, 17, "1  "},
                           {54, 17, "977"},
                           {24, 6, "12"},  // 12 .. 24 on the window's 13 rows
                           {50, 4, "Anzahl der Felder: ", 15},
                           {69, 4, "24", 11},
                           {3, 4, "Glücksrad-Drehungen (1..30000):"},
                       });
  console.Type("1\r");
  EXPECT_THROW(WheelOfFortune(), ScriptExhausted);
}

TEST(WheelScreen, OneSpinOfTwentyFourNarrowFields) {
  platform::TestConsole console;
  std::string keys = "1000\r";
  for (int i = 0; i < 23; ++i) keys += "1\r";
  RunUntilWaiting(console, keys + "1\r");
  // Bars 2 wide, labels without decimals: 0.1 % shows as 0 %, 97.7 % as 98 %. The first
  // label's blank stands on the colon of "Ideal:".
  EXPECT_EQ(console.Text(2, 23, 12), "Ideal 0% 0% ");
  EXPECT_EQ(console.Text(76, 23, 4), "98% ");
  int hundreds = 0, zeros = 0;
  for (int k = 1; k <= 24; ++k) {
    const std::string label = console.Text(3 * k + 4, 22, 3);
    if (label == " 0%") ++zeros;
    if (console.Text(3 * k + 4, 22, 4) == "100%") ++hundreds;
  }
  EXPECT_EQ(hundreds, 1);
  EXPECT_EQ(zeros, 23);
}

TEST(WheelScreen, OneFieldOfTwoSectorsFillsTheChart) {
  platform::TestConsole console;
  RunUntilWaiting(console, "1\r2\r3\r2\r5\r");  // sectors 1 and 3 are refused
  ExpectCells(console, {
                           {2, 7, "110%", 15},
                           {2, 22, " relH:       100.0%"},
                           {2, 23, "Ideal:       100.0%"},
                           {8, 19, "▀▀▀▀▀▀▀▀▀▀▀▀", 14},
                       });
}

TEST(WheelScreen, EscAtTheSectorQuestionLeaves) {
  platform::TestConsole console;
  console.Key(kit::kEsc);
  WheelOfFortune();
  EXPECT_EQ(console.KeysLeft(), 0u);
  console.Type("4\r4\r").Key(kit::kEsc);
  WheelOfFortune();
  EXPECT_EQ(console.KeysLeft(), 0u);
}

}  // namespace
}  // namespace probability
