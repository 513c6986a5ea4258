/*
 * Drives the three prime screens with queued keystrokes on a test console and compares the cells
 * and colour attributes they leave behind. A test queues its whole input first, including the Esc
 * that ends the screen, because the call returns only when the session is over. What appears in
 * between is caught by a hook that runs before a key is taken, where KeysRead() tells how many
 * keys have gone already. Where KeysLeft() is checked, zero shows that the screen took all the
 * queued keys.
 */
#include "powers/prime_screens.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/app_frame.h"
#include "kit/keys.h"
#include "kit/number_format.h"
#include "kit/test_screen.h"
#include "platform/cp437.h"
#include "platform/test_console.h"

namespace powers {
namespace {

using platform::Repeated;
using platform::TestConsole;

class PrimeScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::AppFrame(3, true);
    platform::Screen().SetAttribute(7);
  }
  void Enter(const std::string& typed) { console.Type(typed).Key(kit::kEnter); }
  void ExpectText(int column, int row, const std::string& text) {
    // The length is counted in code points because an umlaut takes two bytes in the string but one
    // cell on the screen.
    EXPECT_EQ(console.Text(column, row, static_cast<int>(platform::CountCodePoints(text))), text)
        << "at " << column << "," << row;
  }
  // The primes as the table writes them: right-aligned in 10 columns from column 5.
  static std::string TableRow(std::initializer_list<long> primes) {
    std::string row;
    for (long p : primes) row += kit::Num(p, 10);
    return row;
  }

  TestConsole console;
};

TEST_F(PrimeScreenTest, PrimeTableListsTheIntervalsPrimesAndCountsThem) {
  const struct {
    const char* lower;
    const char* upper;
    std::string firstRow, secondRow;
    std::string count;
  } cases[] = {
      {"1", "30", TableRow({2, 3, 5, 7, 11, 13, 17}), TableRow({19, 23, 29}), "10"},
      {"90", "110", TableRow({97, 101, 103, 107, 109}), "", "5 "},
      {"999999900", "999999999", TableRow({999999929, 999999937}), "", "2 "},
      {"24", "28", "", "", "0 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lower);
    // This console hides the fixture's member, so each case starts with its own keys and screen
    // and needs the frame drawn again.
    TestConsole console;
    kit::AppFrame(3, true);
    console.Type(c.lower).Key(kit::kEnter).Type(c.upper).Key(kit::kEnter).Key(kit::kEsc);
    PrimeTable();
    EXPECT_NE(console.Row(2).find("P  R  I  M  T  A  B  E  L  L  E"), std::string::npos);
    // Seven primes of ten columns fill the 70 cells exactly; a shorter row is padded with blanks
    // so that stray text behind it fails the test.
    EXPECT_EQ(console.Text(5, 7, 70), c.firstRow + std::string(70 - c.firstRow.size(), ' '));
    EXPECT_EQ(console.Text(5, 8, 70), c.secondRow + std::string(70 - c.secondRow.size(), ' '));
    EXPECT_EQ(console.Text(69, 5, 2), c.count);
    // 31 is white on blue: 15 + 16 * 1.
    EXPECT_EQ(console.Attr(69, 5), 31);
    EXPECT_EQ(console.Text(5, 5, 12), "Untergrenze:");
    EXPECT_EQ(console.Attr(3, 5), 30);
    EXPECT_EQ(console.Text(1, 25, 37), " N e u e  Berechnung mit . . . <LEER>");
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(PrimeScreenTest, PrimeTableRefusesAnUpperBoundNotAboveTheLower) {
  // 20 .. 20 is refused and the upper bound read again; 999999999 leaves no upper bound,
  // so after the refusal the lower bound is read again.
  Enter("20");
  Enter("20");
  Enter("23");
  console.Key(kit::kSpace);
  Enter("999999999");
  Enter("5");
  Enter("-5");
  Enter("1");
  console.Key(kit::kEsc);
  std::string refusal, secondRefusal, lowerAgain;
  // Typed characters and Enter count one key each. The first refusal stands after "20" and "20",
  // which is 3 + 3 = 6 keys. Then come 3 for "23", 1 for the space, 10 for "999999999" and 2 for
  // "5", which makes 22.
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 6) refusal = t.Text(20, 7, 48);
    if (t.KeysRead() == 22) {
      secondRefusal = t.Text(20, 7, 48);
      lowerAgain = t.Text(18, 5, 9);
    }
  });
  PrimeTable();
  EXPECT_EQ(refusal, "Die Obergrenze muß gößer als die  1. Zahl sein !");
  EXPECT_EQ(secondRefusal, refusal);
  // Nine dots are the empty lower field, which shows that the lower bound is being read anew.
  EXPECT_EQ(lowerAgain, ".........");
  // -5 .. 1 holds no primes.
  ExpectText(5, 10, "Das angegebene Intervall enthält keine Primzahlen !");
  EXPECT_EQ(console.Text(20, 7, 48), std::string(48, ' '));
  EXPECT_EQ(console.Text(69, 5, 2), "  ");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(PrimeScreenTest, PrimeTablePagesAndEscLeavesAtOnce) {
  // 1 .. 2000: 7 primes a row on rows 7 .. 22 fill a page with 112 primes.
  Enter("1");
  Enter("2000");
  console.Key(kit::kSpace).Key(kit::kEsc);
  std::string firstPage, prompt;
  console.OnKeyRead([&](TestConsole& t) {
    // Seven keys are "1" and "2000" with their Enters, so this is the prompt after the first full
    // page.
    if (t.KeysRead() == 7) {
      firstPage = t.Text(5, 22, 70);
      prompt = t.Row(25);
    }
  });
  PrimeTable();
  EXPECT_EQ(firstPage, TableRow({577, 587, 593, 599, 601, 607, 613}));
  EXPECT_EQ(prompt.find(" <LEER>=  F o r t s e t z u n g"), 0u);
  // The second page starts with the 113th prime; Esc left without the count.
  EXPECT_EQ(console.Text(5, 7, 10), kit::Num(617, 10));
  EXPECT_EQ(console.Text(69, 5, 4), "    ");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(PrimeScreenTest, SieveStrikesEightTimesAndLeavesThePrimes) {
  for (int step = 0; step < 8; ++step) console.Key('x');
  // The ninth x meets the closing prompt, which waits for Enter and must ignore it.
  console.Key('x').Key(kit::kEnter).Key(kit::kEsc);
  std::string start, afterTwo, prompts[8];
  console.OnKeyRead([&](TestConsole& t) {
    // Before the first key the whole field stands. After one key the multiples of 2 are struck: 4
    // has become a dot, while 2 itself stays.
    if (t.KeysRead() == 0) start = t.Text(3, 4, 16);
    if (t.KeysRead() == 1) afterTwo = t.Text(3, 4, 16);
    if (t.KeysRead() < 8) prompts[t.KeysRead()] = t.Row(25);
  });
  PrimeSieve();

  EXPECT_NE(console.Row(2).find("P  R  I  M  Z  A  H  L  S  I  E  B"), std::string::npos);
  EXPECT_EQ(start, "   2   3   4   5");
  EXPECT_EQ(afterTwo, "   2   3  ∙    5");
  const int stepPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(prompts[i].find(" Vielfache von " + std::to_string(stepPrimes[i]) +
                              " löschen mit . . . <TASTE>"),
              0u)
        << i;
  // 19 entries a row on rows 4 .. 23; the last row holds 363 .. 381.
  ExpectText(3, 23, "  ∙   ∙   ∙   ∙  367  ∙   ∙   ∙   ∙   ∙  373  ∙   ∙   ∙   ∙   ∙  379  ∙   ∙ ");
  // Cells are four columns wide from column 3, so numbers end in columns 6, 10 and so on up to 78.
  // A struck cell has its dot one column further left and a blank in that place, so it is not
  // counted.
  int live = 0;
  for (int row = 4; row <= 23; ++row)
    for (int column = 6; column <= 78; column += 4)
      if (console.Text(column, row, 1) != "∙" && console.Text(column, row, 1) != " ") ++live;
  EXPECT_EQ(live, 75);
  EXPECT_EQ(console.Attr(3, 4), 30);
  EXPECT_EQ(console.Text(1, 25, 37), " N e u e  Berechnung mit . . . <LEER>");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(PrimeScreenTest, FactorisationWritesTheProductAndThePowerNotation) {
  const struct {
    const char* number;
    std::string product, productNext;
    std::string powers, exponents;  // from column 5 of the power rows
  } cases[] = {
      {"999999999", "999999999 = 3 * 3 * 3 * 3 * 37 * 333667", "",
       "999999999 = 3   *  37   *  333667", "             4       1           1"},
      {"1024", "1024 = " + Repeated("2 * ", 9) + "2  ", "", "1024 = 2    ", "        10  "},
      {"360", "360 = 2 * 2 * 2 * 3 * 3 * 5", "", "360 = 2   *  3   *  5", "       3      2      1"},
      {"97", "97 = 97", "", "97 = 97", "       1"},
      {"1", "1 = 1", "", "1 = 1", "     "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    TestConsole console;
    kit::AppFrame(3, true);
    console.Type(c.number).Key(kit::kEnter).Key(kit::kEsc);
    PrimeFactorisation();
    EXPECT_EQ(console.Text(5, 8, static_cast<int>(c.product.size())), c.product);
    // The product stays on row 8, so the heading follows on row 11, the powers on 14 and their
    // exponents above them on 13.
    EXPECT_EQ(console.Text(5, 11, 21), " Potenzschreibweise: ");
    EXPECT_EQ(console.Attr(5, 11), 30);
    EXPECT_EQ(console.Text(5, 14, static_cast<int>(c.powers.size())), c.powers);
    EXPECT_EQ(console.Text(5, 13, static_cast<int>(c.exponents.size())), c.exponents);
    EXPECT_EQ(console.Attr(5, 14), 113);
    EXPECT_EQ(console.Attr(5, 8), 112);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(PrimeScreenTest, LongFactorisationsWrapUnderTheFirstFactor) {
  const struct {
    const char* number;
    const char* powersFirst;
    const char* powersSecond;
  } cases[] = {
      {"223092870", "223092870 = 2   *  3   *  5   *  7   *  11   *  13   *  17   *  ",
       "19   *  23  "},
      {"924241890", "924241890 = 2   *  3   *  5   *  11   *  13   *  17   *  19   *  ",
       "23   *  29  "},
  };
  // Powers start at column 17 and take 7 columns for a one-digit prime and 8 for a two-digit one.
  // For 223092870 the cursor passes 17, 24, 31, 38, 45, 53, 61 and 69; 69 is past 65, so 19 goes
  // to column 17 two rows lower. The product line is shorter and does not wrap, which keeps the
  // powers on row 14.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    TestConsole console;
    kit::AppFrame(3, true);
    console.Type(c.number).Key(kit::kEnter).Key(kit::kEsc);
    PrimeFactorisation();
    const std::string first = c.powersFirst;
    EXPECT_EQ(console.Text(5, 14, 75), first + std::string(75 - first.size(), ' '));
    EXPECT_EQ(console.Text(17, 16, 12), c.powersSecond);
    // The frame and the number stay whole.
    EXPECT_EQ(console.Text(80, 13, 1), "║");
    EXPECT_EQ(console.Text(80, 14, 1), "║");
    EXPECT_EQ(console.Text(5, 14, 9), c.number);
  }
}

TEST_F(PrimeScreenTest, FactorisationRefusesNumbersBelowOne) {
  Enter("0");
  Enter("-12");
  Enter("12");
  console.Key(kit::kEsc);
  std::string refusal;
  int refusalAttr = 0;
  console.OnKeyRead([&](TestConsole& t) {
    // Two keys are "0" and its Enter, so this is the refusal of zero.
    if (t.KeysRead() == 2) {
      refusal = t.Text(10, 7, 31);
      refusalAttr = t.Attr(10, 7);
    }
  });
  PrimeFactorisation();
  EXPECT_EQ(refusal, "Zahl muß  p o s i t i v  sein !");
  // 236 is light red on brown with the blink bit: 12 + 16 * 6 + 128.
  EXPECT_EQ(refusalAttr, 236);
  EXPECT_EQ(console.Text(10, 7, 35), std::string(35, ' '));
  ExpectText(5, 8, "12 = 2 * 2 * 3");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

}  // namespace
}  // namespace powers
