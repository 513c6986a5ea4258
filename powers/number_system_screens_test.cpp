/*
 * Plays whole demonstrations against a simulated console and compares the resulting screen text
 * and attributes. The keys must be queued before a demonstration is called, because it returns
 * only after reading the final Esc. Text that is overwritten later is caught by a callback that
 * picks its moment by the number of keys read so far. A count of zero keys left at the end shows
 * that the script was used up exactly.
 */
#include "powers/number_system_screens.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/app_frame.h"
#include "kit/keys.h"
#include "platform/cp437.h"
#include "platform/test_console.h"

namespace powers {
namespace {

using platform::TestConsole;

// The console is a member, so it exists before SetUp draws the frame and lasts until the test's
// last check.
class NumberSystemScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::AppFrame(3, true);
    platform::Screen().SetAttribute(7);
  }
  // Adds one key more than typed has characters, which matters for the key counts in the
  // callbacks.
  void Enter(const std::string& typed) { console.Type(typed).Key(kit::kEnter); }
  void KeepScreen(const TestConsole& t) {
    for (int row = 1; row <= 25; ++row) kept[row] = t.Row(row);
  }
  void ExpectText(int column, int row, const std::string& text) {
    // The width is counted in code points: umlauts and line characters take several bytes in UTF-8
    // but one screen column.
    EXPECT_EQ(console.Text(column, row, static_cast<int>(platform::CountCodePoints(text))), text)
        << "at " << column << "," << row;
  }

  TestConsole console;
  // Indexed by screen row 1 to 25; entry 0 stays unused.
  std::string kept[26];
};

TEST_F(NumberSystemScreenTest, DecimalToBaseShowsTheDivisionTableAndTheDigits) {
  // Esc and 9 are no base; 2 is. 0 and 512 are refused, 37 is taken.
  console.Key(kit::kEsc).Type("92");
  Enter("0");
  Enter("512");
  Enter("37");
  console.Key(kit::kEsc);
  std::string refusal, limitRefusal;
  // The base takes 3 keys (Esc, 9, 2), "0" with Enter makes 5 and "512" with Enter makes 9. At
  // each of these counts the screen already shows the answer to the last key, and the next key has
  // not yet changed it.
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 3) KeepScreen(t);
    if (t.KeysRead() == 5) refusal = t.Text(45, 6, 28);
    if (t.KeysRead() == 9) limitRefusal = t.Text(45, 6, 28);
  });
  DecimalToBase();

  EXPECT_NE(kept[2].find("D E Z I M A L   = >   S Y S T E M"), std::string::npos) << kept[2];
  EXPECT_NE(kept[8].find("< E r k l ä r u n g >"), std::string::npos);
  EXPECT_NE(kept[13].find("2er-System    1,  2,   4,    8,    16,    32,    64,  128, ..."),
            std::string::npos);
  EXPECT_EQ(kept[25].find(" Bitte maximal 3-stellige positive  Z a h l  eingeben !"), 0u);
  EXPECT_EQ(refusal, "Falsche Eingabe !           ");
  EXPECT_EQ(limitRefusal, "Eingabe kleiner als 512 !   ");
  EXPECT_EQ(console.Text(45, 6, 30), std::string(30, ' '));  // the refusal is gone
  ExpectText(3, 5, "Systembasis  B = 2");
  ExpectText(3, 7, " Stellentafel:      256   128    64    32    16     8     4     2     1    ");
  EXPECT_EQ(console.Attr(3, 7), 30);
  ExpectText(3, 9, std::string(35, ' ') + "     1     0     0     1     0     1");
  ExpectText(10, 11, "Div 2   Rest");
  ExpectText(4, 12, "────────┬────────");
  const char* rows[] = {"     37 │ 18    1", "     18 │ 9     0", "      9 │ 4     1",
                        "      4 │ 2     0", "      2 │ 1     0", "      1 │ 0     1"};
  // The remainders read upwards, 1 0 0 1 0 1, are the digits expected in rows 9 and 18.
  for (int i = 0; i < 6; ++i) ExpectText(4, 13 + i, rows[i]);
  // The stem runs on below the six steps, as it is drawn for nine.
  ExpectText(12, 21, "│");
  ExpectText(42, 16, "U m w a n d l u n g :");
  ExpectText(42, 18, "37 = 1 0 0 1 0 1");
  // The subscript follows the 16 characters that start at column 42.
  ExpectText(58, 19, " 2");
  EXPECT_EQ(console.Attr(42, 18), 0x3E);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(NumberSystemScreenTest, DecimalHundredInBaseEightAndTheSixPlaceTable) {
  console.Type("8");
  Enter("100");
  console.Key(kit::kEsc);
  DecimalToBase();
  ExpectText(3, 7, " Stellentafel:               262144 32768  4096   512    64     8     1    ");
  // 100 is 1 * 64 + 4 * 8 + 4. Three digits of six columns begin at column 74 - 18 = 56, hence 53
  // blanks from column 3.
  ExpectText(3, 9, std::string(53, ' ') + "     1     4     4");
  ExpectText(42, 18, "100 = 1 4 4");
  ExpectText(53, 19, " 8");
}

TEST_F(NumberSystemScreenTest, BaseToDecimalRefusesForeignDigitsAndSumsThePlaceValues) {
  console.Type("3");
  Enter("1230");
  // The digits 1 and 2 would suit base 3; the sign alone makes this a refusal.
  Enter("-12");
  Enter("1201");
  console.Key(kit::kEsc);
  std::string refusal;
  console.OnKeyRead([&](TestConsole& t) {
    if (t.KeysRead() == 1) KeepScreen(t);
    // One key for the base and five for "1230" with Enter.
    if (t.KeysRead() == 6) refusal = t.Text(50, 6, 17);
  });
  BaseToDecimal();

  EXPECT_NE(kept[2].find("S Y S T E M   = >   D E Z I M A L"), std::string::npos);
  EXPECT_EQ(kept[25].find(" Bitte maximal 9 Ziffern von  0..2 eingeben !"), 0u);
  EXPECT_EQ(refusal, "Falsche Eingabe !");
  ExpectText(40, 5, "Systemzahl:  1201");
  ExpectText(3, 9, std::string(47, ' ') + "     1     2     0     1");
  ExpectText(3, 14, " A u s w e r t u n g : ");
  EXPECT_EQ(console.Attr(3, 14), 63);
  ExpectText(3, 16, " 1 2 0 1   =  27 + 18 + 1   ");
  ExpectText(11, 17, "3");
  // Stands under the equals sign of row 16, two rows below the terms.
  ExpectText(14, 18, "=  46");
  EXPECT_EQ(console.Attr(17, 18), 11);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(NumberSystemScreenTest, DecimalToRomanListsEntriesTwoRowsApart) {
  Enter("0");  // read again on the same row
  Enter("1998");
  Enter("14");
  console.Key(kit::kEsc);
  DecimalToRoman();

  EXPECT_NE(console.Row(2).find("D E Z I M A L   = >   R Ö M I S C H"), std::string::npos);
  // The hint comes from the frame and must survive the blanking of the title row.
  EXPECT_EQ(console.Text(65, 2, 13), "<ESC>= Zurück");
  ExpectText(17, 9, " Dezimalzahl ");
  ExpectText(40, 9, " Römische Darstellung ");
  ExpectText(29, 4, "< E r k l ä r u n g >");
  ExpectText(20, 5, "  M  │   D  │   C  │   L │  X │  V │  I ");
  // The field's column 20 inside a window that starts at column 2 is screen column 21.
  ExpectText(21, 11, "1998         =     M C M X C VIII");
  EXPECT_EQ(console.Attr(21, 11), 14);
  ExpectText(21, 13, "14           =     X IV");
  EXPECT_EQ(console.Row(25).find(
                " Bitte  maximal  4-stellige   Z a h l  eingeben  oder  . . .    Abbruch = <ESC>"),
            0u);
  // The narrow list window must be gone after the return.
  EXPECT_EQ(platform::Screen().window().width(), 80);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

}  // namespace
}  // namespace powers
