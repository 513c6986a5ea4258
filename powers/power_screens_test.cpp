/*
 * Plays whole sessions of the power screens against a test console and compares the resulting text
 * and colours. Each test queues its keys first and then calls the menu function, which returns
 * once the last Esc declines a new calculation. An empty key queue at the end shows that the
 * screens asked for just as many keys as expected. Screens that later output overwrites are
 * captured by a callback while keys are being read.
 */
#include "powers/power_screens.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/app_frame.h"
#include "kit/keys.h"
#include "kit/test_screen.h"
#include "platform/cp437.h"
#include "platform/test_console.h"

namespace powers {
namespace {

using platform::Repeated;
using platform::TestConsole;

// A screen as a topic menu leaves it: frame, Esc hint, light grey on black.
class PowerScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::AppFrame(3, true);
    platform::Screen().SetAttribute(7);
  }
  // Typed text and Enter.
  void Enter(const std::string& typed) { console.Type(typed).Key(kit::kEnter); }

  TestConsole console;
};

TEST_F(PowerScreenTest, FixedBaseTwoFillsFourColumnsUpToTwoToTheThirty) {
  // The keys choose the fixed base, give the digit 2 and decline a new calculation.
  console.Type("1").Type("2").Key(kit::kEsc);
  PowerTable();

  EXPECT_NE(console.Row(2).find("P  O  T  E  N  Z  T  A  B  E  L  L  E"), std::string::npos);
  EXPECT_EQ(console.Text(3, 4, 17), " Feste Basis: 2  ");
  EXPECT_EQ(console.Attr(3, 4), 30);
  // The 30 powers fill columns of 8, 8, 8 and 6 values. Each column starts 6 past the end of the
  // one before: 65536 written from column 26 ends before 31, so the third column starts at 37.
  const struct {
    int column, row;
    const char* text;
  } cells[] = {
      {5, 7, "2   = 2"},
      {6, 6, "1"},
      {5, 21, "2   = 256"},
      {6, 20, "8"},
      {20, 7, "2   = 512"},
      {21, 6, "9"},
      {37, 21, "2   = 16777216"},
      {57, 7, "2   = 33554432"},
      {58, 16, "30"},
      {57, 17, "2   = 1073741824"},
      {57, 19, "* *  u s w  * *"},
  };
  for (const auto& cell : cells) {
    SCOPED_TRACE(cell.text);
    EXPECT_EQ(console.Text(cell.column, cell.row, static_cast<int>(std::string(cell.text).size())),
              cell.text);
  }
  EXPECT_EQ(console.Attr(5, 7), 11);   // base in light cyan
  EXPECT_EQ(console.Attr(11, 7), 15);  // value in white
  EXPECT_EQ(console.Text(1, 25, 37), " N e u e  Berechnung mit . . . <LEER>");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(PowerScreenTest, FixedBaseThreeEndsBeforeTheLimit) {
  console.Type("1").Type("3").Key(kit::kEsc);
  PowerTable();
  // 3^17 .. 3^19 stand in the third column; 3^20 would pass 2147483647.
  EXPECT_NE(console.Row(11).find("3   = 1162261467"), std::string::npos) << console.Dump();
  // The exponent stands one row above its power, and the closing line follows two rows below it.
  EXPECT_NE(console.Row(10).find("19"), std::string::npos);
  EXPECT_NE(console.Row(13).find("* *  u s w  * *"), std::string::npos);
}

TEST_F(PowerScreenTest, FixedExponentThreeEndsWith1290CubedOnItsThirteenthPage) {
  console.Type("2").Type("3");
  // Twelve full pages hold 12 * 102 = 1224 values, so twelve spaces lead to the thirteenth page,
  // which starts with 1225 cubed.
  for (int page = 1; page <= 12; ++page) console.Key(kit::kSpace);
  console.Key(kit::kEsc);
  std::string firstPageEnd, countOnFirstPage, prompt;
  console.OnKeyRead([&](TestConsole& t) {
    // Two keys, the choice and the digit, have been read when the first page break waits, so this
    // sees the page before it is cleared.
    if (t.KeysRead() == 2) {  // the first page is full
      firstPageEnd = t.Text(5, 22, 66);
      countOnFirstPage = t.Text(63, 4, 14);
      prompt = t.Row(25);
    }
  });
  PowerTable();

  EXPECT_EQ(console.Text(3, 4, 21), " Fester Exponent: 3  ");
  // The last row of the first page holds the cubes of 97 to 102.
  EXPECT_EQ(firstPageEnd, "     912673     941192     970299    1000000    1030301    1061208");
  EXPECT_EQ(countOnFirstPage, " Anzahl: 102  ");
  EXPECT_EQ(prompt.find(" <LEER>=  F o r t s e t z u n g"), 0u);
  // The last page: 1225 .. 1290 on rows 6 .. 16.
  EXPECT_EQ(console.Text(5, 6, 11), " 1838265625");
  EXPECT_EQ(console.Text(60, 16, 11), " 2146689000");
  // The remaining 66 values take 11 rows, so row 17 must be blank, with nothing left over from the
  // full page before.
  EXPECT_EQ(console.Text(5, 17, 11), std::string(11, ' '));
  EXPECT_EQ(console.Text(63, 4, 14), " Anzahl: 1290 ");
  EXPECT_EQ(console.Attr(63, 4), 30);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(PowerScreenTest, FixedExponentNineAndEscAtThePageBreak) {
  // Space at the offer starts a second round with exponent 2; the first Esc then stops at its page
  // break and the second declines another round.
  console.Type("2").Type("9").Key(kit::kSpace).Type("2").Type("2").Key(kit::kEsc).Key(kit::kEsc);
  std::string nine;
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 2)
      nine = t.Text(5, 6, 66) + "|" + t.Text(5, 7, 22) + "|" + t.Text(63, 4, 12);
  });
  PowerTable();
  // Exponent 9 has only ten values, six on the first row and four on the second, of which the
  // first two are compared here.
  EXPECT_EQ(nine,
            "          1        512      19683     262144    1953125   10077696|"
            "   40353607  134217728|"
            " Anzahl: 10 ");
  // Exponent 2 stops at the first full page with Esc: the count so far stays.
  EXPECT_EQ(console.Text(60, 22, 11), "      10404");
  EXPECT_EQ(console.Text(63, 4, 13), " Anzahl: 102 ");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(PowerScreenTest, SinglePowerWritesTheProductOverTwoRows) {
  // The entries cover a refused base, a product over two rows, an overflow, and exponents 1 and 0.
  // The first Esc leaves the base field and the second declines a new calculation.
  console.Type("1");
  Enter("1");  // refused: the base must exceed 1
  Enter("2");
  Enter("30");
  Enter("2");
  Enter("32");
  Enter("7");
  Enter("1");
  Enter("5");
  Enter("0");
  console.Key(kit::kEsc).Key(kit::kEsc);
  PowerCalculator();

  EXPECT_NE(console.Row(2).find("P  O  T  E  N  Z  R  E  C  H  N  U  N  G"), std::string::npos);
  // Window positions count from column 3, row 4 of the screen.
  EXPECT_EQ(console.Text(9, 4, 3), "30 ");
  EXPECT_EQ(console.Text(5, 5, 70), "2      =  " + Repeated("2 * ", 15));
  // The second row holds the other 15 factors; the star after the last one has been blanked out.
  EXPECT_EQ(console.Text(15, 6, 62), Repeated("2 * ", 14) + "2     ");
  EXPECT_EQ(console.Text(12, 7, 14), "=  1073741824 ");
  EXPECT_EQ(console.Text(9, 8, 2), "32");
  // 2^30 takes rows 5 to 7, and the next base stands on row 9 because row 8 is kept for its
  // exponent.
  EXPECT_EQ(console.Text(5, 9, 47), "2      =  Überlauf durch zu großen Exponenten !");
  EXPECT_EQ(console.Text(9, 10, 2), "1 ");
  EXPECT_EQ(console.Text(5, 11, 20), "7      =  7         ");
  EXPECT_EQ(console.Text(5, 12, 20), "    0" + std::string(15, ' '));  // no second line for b^1
  EXPECT_EQ(console.Text(5, 13, 20), "5      =  1         ");
  EXPECT_EQ(console.Attr(5, 5), 112);
  EXPECT_EQ(console.Attr(78, 23), 112);
  EXPECT_EQ(console.Text(1, 25, 37), " N e u e  Berechnung mit . . . <LEER>");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(PowerScreenTest, EscInTheExponentFieldEndsWithoutComputing) {
  console.Type("1");
  Enter("3");
  // The 4 is typed without Enter, so the field is left with Esc while it still holds a digit.
  console.Type("4").Key(kit::kEsc).Key(kit::kEsc);
  PowerCalculator();
  // Only the base is on its row: no equals sign and no factors were written.
  EXPECT_EQ(console.Text(5, 5, 40), "3    " + std::string(35, ' '));
  EXPECT_EQ(console.Text(9, 4, 2), "4 ");
  EXPECT_EQ(console.Text(1, 25, 37), " N e u e  Berechnung mit . . . <LEER>");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(PowerScreenTest, PowerProductShowsTheFactorsAndTheirProduct) {
  // The first product, 2^3 * 3^2, is closed by base 1. The second needs no closing base, since the
  // overflow ends it right after the exponent 11.
  console.Type("2");
  Enter("2");
  Enter("3");
  Enter("3");
  Enter("2");
  Enter("1");
  Enter("2");
  Enter("20");
  Enter("2");
  Enter("11");
  console.Key(kit::kEsc).Key(kit::kEsc);
  PowerCalculator();

  EXPECT_EQ(console.Text(1, 25, 37), " N e u e  Berechnung mit . . . <LEER>");
  // The exponents stand one row above their bases; " =  " replaces the "*  " before the
  // closing base 1.
  EXPECT_EQ(console.Text(9, 4, 10), "3        2");
  EXPECT_EQ(console.Text(5, 5, 24), "2     *  3      =  8 * 9");
  // The product lines up with the equals sign of the factor row above it.
  EXPECT_EQ(console.Text(20, 7, 7), " =  72 ");
  // 2^20 * 2^11 passes the limit.
  EXPECT_EQ(console.Text(9, 8, 12), "20        11");
  EXPECT_EQ(console.Text(5, 9, 50), "2      *  2       Überlauf durch zu große Potenz !");
  EXPECT_EQ(console.Attr(5, 5), 30);
  EXPECT_EQ(console.KeysLeft(), 0u) << console.Dump();
}

}  // namespace
}  // namespace powers
