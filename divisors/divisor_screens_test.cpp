/*
 * Plays whole sessions of the three screens: the keys are queued first, the screen function then
 * runs until it returns, and the cells are compared afterwards. What is overwritten on the way,
 * such as a refusal or a full page, is copied from a callback at a chosen count of keys read. That
 * count includes each typed character and each Enter, so changing the typed input shifts it. No
 * keys left at the end shows that the screen asked exactly as often as expected.
 */
#include "divisors/divisor_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "divisors/screen_test_support.h"
#include "kit/keys.h"
#include "platform/test_console.h"

namespace divisors {
namespace {

using testing::Cell;
using testing::ExpectCells;
using testing::ScreenTest;

// 128 for blinking plus 15 for white on black.
constexpr int kBlinkingWhite = 143;

using DivisorSetScreenTest = ScreenTest;

TEST_F(DivisorSetScreenTest, ListsThePairsBlockByBlockAndCountsTheDivisors) {
  // Blank cells are checked as well: a bare stem shows that the list has ended, and an empty place
  // at column 30 or 55 shows that no further tee was drawn.
  const struct {
    const char* n;
    std::vector<Cell> cells;
  } cases[] = {
      {"28",
       {{10, 5, "  T (28)      b e s i t z t   6   T e i l e r  ", 30},
        {5, 6, "──────────┬──────────", 15},
        {2, 7, "    1        │ 28   ", 15},
        {2, 8, "    2        │ 14   "},
        {2, 9, "    4        │ 7    "},
        {2, 10, "             │      "},
        {2, 22, "             │      "},
        {30, 6, "    "}}},
      {"100",
       {{10, 5, "  T (100)      b e s i t z t   9   T e i l e r  ", 30},
        {2, 10, "    5        │ 20   "},
        {2, 11, "    10       │ 10   "},
        {2, 12, "             │      "}}},
      // 30 pairs: 16 in the first block, 14 in the second.
      {"5040",
       {{10, 5, "  T (5040)      b e s i t z t   60   T e i l e r  ", 30},
        {2, 22, "    20       │ 252  "},
        {30, 6, "──────────┬──────────"},
        {31, 7, "21       │ 240"},
        {31, 20, "70       │ 72 "},
        {31, 21, "         │    "},
        {55, 6, "      "}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    // Hides the fixture's console, so that each case starts with its own keys and an empty screen,
    // on which the frame has to be drawn again.
    platform::TestConsole console;
    kit::AppFrame(3, true);
    // Enter ends the number, and Esc declines the new calculation, which lets the screen function
    // return.
    console.Type(c.n).Key(kit::kEnter).Key(kit::kEsc);
    DivisorSetScreen();
    for (const Cell& cell : c.cells) ExpectCells(console, {cell});
    ExpectCells(console,
                {{1, 25, " N e u e  Berechnung mit . . . <LEER>"}, {65, 2, "<ESC>= Zurück"}});
    EXPECT_NE(console.Row(2).find("T  E  I  L  E  R  M  E  N  G  E"), std::string::npos);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(DivisorSetScreenTest, RefusesNumbersThatAreNotPositiveAndAsksAgain) {
  console.Type("0").Key(kit::kEnter).Type("-12").Key(kit::kEnter).Type("12").Key(kit::kEnter);
  console.Key(kit::kEsc);
  // The digit and Enter make two keys. The copy is taken before the third, while the refusal is
  // still on the status line.
  KeepScreenBeforeKey(2);  // after the refused 0
  DivisorSetScreen();
  EXPECT_EQ(Kept(2, 25, 45), "Fehler: Eingegebene Zahl muß positiv sein !! ");
  EXPECT_EQ(KeptAttr(2, 25), kBlinkingWhite);
  EXPECT_EQ(KeptAttr(45, 25), kBlinkingWhite);
  // The whole row is compared: one blank, 44 characters of message and 35 blanks make 80, so
  // nothing of the earlier prompt remains.
  EXPECT_EQ(Kept(1, 25, 80), " " + std::string("Fehler: Eingegebene Zahl muß positiv sein !!") +
                                 std::string(35, ' '));
  // After the refusal the entry field is empty again, with nine dots for nine digits.
  EXPECT_EQ(Kept(10, 5, 13), "T (.........)");
  ExpectCells(console, {{10, 5, "  T (12)      b e s i t z t   6   T e i l e r  ", 30}});
}

// The n-th divisor of 720720 counted by trial, and its complement.
std::pair<int, int> NthPair(int nth) {
  for (int d = 1, found = 0;; ++d)
    if (720720 % d == 0 && ++found == nth) return {d, 720720 / d};
}

TEST_F(DivisorSetScreenTest, AFullPageAsksToGoOnAndEscLeavesAtOnce) {
  // 720720 has 120 pairs: 48 a page. Space shows the second page, Esc at its end leaves.
  console.Type("720720").Key(kit::kEnter).Key(kit::kSpace).Key(kit::kEsc);
  // Six digits and Enter make seven keys, so the copy shows the first page complete, before Space
  // is read.
  KeepScreenBeforeKey(7);  // the first page prompt
  DivisorSetScreen();

  EXPECT_EQ(Kept(1, 25, 75),
            " <LEER>=  F o r t s e t z u n g                       <ESC>=  A b b r u c h");
  EXPECT_EQ(Kept(55, 6, 21), "──────────┬──────────");
  const auto [divisor48, complement48] = NthPair(48);
  // The 48th pair ends the third block: column 6 + 2 * 25 = 56, row 22.
  EXPECT_EQ(Kept(56, 22, 2), std::to_string(divisor48));
  EXPECT_EQ(Kept(65, 22, 2), "│ ");
  EXPECT_EQ(Kept(67, 22, 4), std::to_string(complement48));
  // The second page starts again in the first block.
  const auto [divisor49, complement49] = NthPair(49);
  const auto [divisor96, complement96] = NthPair(96);
  // Pairs 49 to 96 fill the second page. The entry line in row 5 stands above the cleared part and
  // still shows the number as typed, because the abort skips the line with the divisor count.
  ExpectCells(console, {{5, 6, "──────────┬──────────"},
                        {6, 7, std::to_string(divisor49)},
                        {17, 7, std::to_string(complement49)},
                        {56, 22, std::to_string(divisor96)},
                        {67, 22, std::to_string(complement96)},
                        {10, 5, "T (720720   )"}});
  EXPECT_EQ(console.KeysLeft(), 0u);  // no " N e u e  Berechnung" after the abort
}

using GcdScreenTest = ScreenTest;

TEST_F(GcdScreenTest, ShowsTheGcdWithItsProof) {
  console.Type("84").Key(kit::kEnter).Type("36").Key(kit::kEnter).Key(kit::kEsc);
  GcdScreen();
  // The panel's corner is (14, 13), so the text written at (5, 3) inside it appears at 14 + 5 - 1
  // = 18 and 13 + 3 - 1 = 15.
  ExpectCells(console, {{10, 8, "E i n g a b e  von  zwei  maximal  9-stelligen Zahlen.", 15},
                        {10, 10, "1. Z a h l :   84      "},
                        {50, 10, "2. Z a h l :   36"},
                        {14, 13, " ╔", 63},
                        {18, 15, "G G T ( 84 / 36 )  =   12 ", 63},
                        {18, 17, "denn    7 * 12  =  84 ", 63},
                        {18, 19, "und     3 * 12  =  36 ", 63},
                        {1, 25, " N e u e  Berechnung mit . . . <LEER>"}});
  EXPECT_NE(console.Row(6).find("G  G  T  -  B  E  S  T  I  M  M  U  N  G"), std::string::npos);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(GcdScreenTest, RefusesNumbersThatAreNotPositiveOnTheStatusLine) {
  console.Type("-84").Key(kit::kEnter).Type("84").Key(kit::kEnter);
  console.Type("0").Key(kit::kEnter).Type("36").Key(kit::kEnter).Key(kit::kEsc);
  std::string afterRefusal, afterValid;
  int refusalAttr = 0;
  console.OnKeyRead([&](platform::TestConsole& t) {
    // "-84" and Enter are four keys, so this is the moment after the refusal. At seven, "84" and
    // Enter have been accepted as well.
    if (t.KeysRead() == 4) {
      afterRefusal = t.Text(1, 25, 46);
      refusalAttr = t.Attr(30, 25);
    }
    if (t.KeysRead() == 7) afterValid = t.Row(25);
  });
  GcdScreen();
  EXPECT_EQ(afterRefusal, " Fehler: Eingegebene Zahl muß positiv sein !! ");
  EXPECT_EQ(refusalAttr, kBlinkingWhite);
  // A valid number wipes the refusal, so the second entry starts with an empty status line.
  EXPECT_EQ(afterValid, std::string(80, ' '));
  ExpectCells(console, {{18, 15, "G G T ( 84 / 36 )  =   12"}});
}

using EuclidScreenTest = ScreenTest;

TEST_F(EuclidScreenTest, TableOfDivisionsWithRemainder) {
  // The three cases stop at three, eight and nine steps: within the left half, at its last row and
  // at the first row of the right half. The result is expected one row below the last step each
  // time.
  const struct {
    const char* a;
    const char* b;
    std::vector<Cell> cells;
  } cases[] = {
      {"1071",
       "462",
       {{4, 6, "   a           b       Rest    ", 30},
        {4, 8, "1071      = 2*462      + 147 ", 15},
        {4, 10, "462       = 3*147      + 21 "},
        {4, 12, "147       = 7*21       + 0 "},
        {8, 13, "  GGT =   21 ", 47},
        {28, 13, " Stop ", 116},
        {44, 4, "  Schrittanzahl = 3 ", 15},
        {4, 14, "                              "}}},
      // Eight steps fill the left half down to row 22.
      {"55",
       "34",
       {{4, 8, "55        = 1*34       + 21"},
        {4, 20, "3         = 1*2        + 1"},
        {4, 22, "2         = 2*1        + 0"},
        {8, 23, "  GGT =   1 ", 47},
        {44, 4, "  Schrittanzahl = 8 "},
        {44, 6, "                               "}}},
      // The ninth step opens the right half.
      {"89",
       "55",
       {{4, 22, "3         = 1*2        + 1"},
        {44, 6, "   a           b       Rest    ", 30},
        {44, 8, "2         = 2*1        + 0"},
        {48, 9, "  GGT =   1 ", 47},
        {44, 4, "  Schrittanzahl = 9 "}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + "/" + c.b);
    platform::TestConsole console;
    kit::AppFrame(3, true);
    console.Type(c.a).Key(kit::kEnter).Type(c.b).Key(kit::kEnter).Key(kit::kEsc);
    EuclidScreen();
    for (const Cell& cell : c.cells) ExpectCells(console, {cell});
    ExpectCells(console, {{4, 4, "a= " + std::string(c.a)}, {19, 4, "b= " + std::string(c.b)}});
    // The explanation has gone.
    EXPECT_EQ(console.Text(30, 9, 20), std::string(20, ' '));
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(EuclidScreenTest, ExplainsAndRefusesNumbersThatAreNotPositive) {
  // The counts add up to 2 keys after the refused 0, 5 after 12, 9 after the refused -18 and 12
  // after 18. The final Esc declines the new calculation.
  console.Type("0").Key(kit::kEnter).Type("12").Key(kit::kEnter);
  console.Type("-18").Key(kit::kEnter).Type("18").Key(kit::kEnter).Key(kit::kEsc);
  std::string bRefused;
  int bRefusedAttr = 0;
  console.OnKeyRead([&](platform::TestConsole& t) {
    // Fills the fixture's copy directly, because one callback has to catch two different moments.
    if (t.KeysRead() == 2) kept = t.screen();  // a refused
    if (t.KeysRead() == 9) {
      bRefused = t.Text(10, 7, 45);
      bRefusedAttr = t.Attr(20, 7);
    }
  });
  EuclidScreen();
  EXPECT_EQ(Kept(10, 7, 31), "Zahl muß  p o s i t i v  sein !");
  EXPECT_EQ(KeptAttr(10, 7), kBlinkingWhite);
  // The panel's corner is (8, 9), so its title at (22, 1) appears in column 29 of row 9.
  EXPECT_EQ(Kept(29, 9, 21), "< E r k l ä r u n g >");
  EXPECT_EQ(KeptAttr(29, 9), 63);
  EXPECT_EQ(Kept(15, 11, 51), "Der euklidische Algorithmus ist ein Rechenverfahren");
  EXPECT_EQ(Kept(15, 15, 50), "Der letzte von  0  verschiedene Rest ist der  GGT.");
  EXPECT_EQ(Kept(1, 25, 65), " Bitte zwei positive maximal  9-stellige  Z a h l e n  eingeben !");
  // a's message is gone, b's stands from column 20.
  EXPECT_EQ(bRefused, std::string(10, ' ') + "Zahl muß  p o s i t i v  sein !    ");
  EXPECT_EQ(bRefusedAttr, kBlinkingWhite);
  // 12 and 18 take three steps, the first of them only swapping the numbers, so the last stands in
  // row 12. The message row must be blank after both entries.
  ExpectCells(console, {{4, 12, "12        = 2*6        + 0"}, {10, 7, std::string(45, ' ')}});
}

TEST_F(EuclidScreenTest, MoreThanSixteenStepsGoOnOnTheNextPage) {
  // 4181 and 2584 take 17 steps.
  console.Type("4181").Key(kit::kEnter).Type("2584").Key(kit::kEnter);
  console.Key(kit::kSpace).Key(kit::kEsc);
  // Two numbers of four digits, each with Enter, make ten keys. The prompt then waits with sixteen
  // steps on the screen.
  KeepScreenBeforeKey(10);  // the page prompt
  EuclidScreen();
  EXPECT_EQ(Kept(1, 25, 31), " <LEER>=  F o r t s e t z u n g");
  // The sixteenth step stands at the foot of the right half; the seventeenth is what brings up the
  // prompt.
  EXPECT_EQ(Kept(44, 22, 26), "3         = 1*2        + 1");
  // The last step starts the new page at the top left, and the right half has lost its header. The
  // step count still includes the first page: 16 + 1 = 17.
  ExpectCells(console, {{4, 6, "   a           b       Rest    ", 30},
                        {4, 8, "2         = 2*1        + 0"},
                        {8, 9, "  GGT =   1 ", 47},
                        {44, 6, "                               "},
                        {44, 4, "  Schrittanzahl = 17 "}});
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(EuclidScreenTest, EscAtThePagePromptLeavesAtOnce) {
  console.Type("4181").Key(kit::kEnter).Type("2584").Key(kit::kEnter).Key(kit::kEsc);
  EuclidScreen();
  // The single Esc was enough. A question about a new calculation would have waited for another
  // key and replaced the prompt that is still on row 25.
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(console.Text(1, 25, 31), " <LEER>=  F o r t s e t z u n g");
}

}  // namespace
}  // namespace divisors
