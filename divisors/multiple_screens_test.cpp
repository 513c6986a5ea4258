/*
 * Queues the pupil's key presses on a test console, runs a whole screen function on them and
 * compares the text and attributes left behind. The keys have to be queued before the call, and
 * each script ends with Esc, which answers the question for a new calculation and lets the
 * function return. Refusal messages do not last until then, so they are captured from a hook while
 * the screen is waiting for a later key.
 */
#include "divisors/multiple_screens.h"

#include <gtest/gtest.h>

#include <string>

#include "divisors/screen_test_support.h"
#include "kit/keys.h"
#include "kit/test_screen.h"
#include "platform/cp437.h"
#include "platform/test_console.h"

namespace divisors {
namespace {

using testing::ExpectCells;
using testing::ScreenTest;

// Text attributes hold the background in the high four bits and the foreground in the low four:
// 113 = 7 * 16 + 1 is blue on light grey, 126 = 7 * 16 + 14 yellow on the same grey.
constexpr int kSetAttr = 113, kIntersectionAttr = 126, kGrey = 112;

using MultipleSetsScreenTest = ScreenTest;

// The text of columns 3..79 of a row, blanks at the end dropped.
std::string WorkRow(const platform::TestConsole& console, int row) {
  // 77 places from column 3 end in column 79, so the frame in column 80 never counts as text. For
  // a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, which yields an empty
  // string.
  std::string text = console.Text(3, row, 77);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST_F(MultipleSetsScreenTest, ShowsBothSetsAndTheirIntersection) {
  console.Type("6").Key(kit::kEnter).Type("8").Key(kit::kEnter).Key(kit::kEsc);
  MultipleSetsScreen();
  EXPECT_EQ(WorkRow(console, 5),
            "V(6) = {6 12 18 24 30 36 42 48 54 60 66 72 78 84 90 96 102 108 114 120 126");
  // The eight blanks are columns 3 to 10, as continued numbers start in column 11.
  EXPECT_EQ(WorkRow(console, 7), "        132 138 144 150 156 162 168 174 180 . . . }");
  EXPECT_EQ(WorkRow(console, 11),
            "V(8) = {8 16 24 32 40 48 56 64 72 80 88 96 104 112 120 128 136 144 152 160");
  EXPECT_EQ(WorkRow(console, 13), "        168 176 184 192 200 208 216 224 232 240 . . . }");
  EXPECT_EQ(WorkRow(console, 17), " S c h n i t t m e n g e   V(a) ∩ V(b):");
  // After "408 " the cursor stands in column 76, beyond 74: 432 starts the next row.
  EXPECT_EQ(WorkRow(console, 19),
            "V(24) = {24 48 72 96 120 144 168 192 216 240 264 288 312 336 360 384 408");
  EXPECT_EQ(WorkRow(console, 21),
            "        432 456 480 504 528 552 576 600 624 648 672 696 720 . . . }");
  // The end of V(24) is expected in column 63: the row starts in column 11 and holds 13 numbers,
  // 432 to 720, of four places each.
  ExpectCells(console, {{20, 4, " a = 6 ", 31},
                        {50, 4, " b = 8 ", 31},
                        {3, 5, "V", kSetAttr},
                        {11, 13, "1", kSetAttr},
                        {3, 17, " ", 47},
                        {3, 19, "V", kIntersectionAttr},
                        {63, 21, ".", kIntersectionAttr},
                        {79, 23, " ", kGrey},
                        {2, 9, " ", kGrey},
                        {1, 25, " N e u e  Berechnung mit . . . <LEER>"}});
  EXPECT_NE(console.Row(2).find("V  I  E  L  F  A  C  H  M  E  N  G  E  N"), std::string::npos);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(MultipleSetsScreenTest, ExplainsAndRefusesNumbersThatAreNotPositive) {
  console.Type("0").Key(kit::kEnter).Type("4").Key(kit::kEnter);
  console.Type("-6").Key(kit::kEnter).Type("6").Key(kit::kEnter).Key(kit::kEsc);
  std::string aRefused, bRefused, explanation;
  int aAttr = 0, bAttr = 0;
  // Indexes count single keys from 0, so "-6" takes two. Before key 2 the 0 has been refused,
  // before key 7 the -6. Row 7 must be read here because V(4) later continues on it.
  console.OnKeyRead([&](platform::TestConsole& t) {
    if (t.KeysRead() == 2) {
      aRefused = t.Text(10, 7, 31);
      aAttr = t.Attr(10, 7);
      explanation = t.Text(10, 18, 50);
    }
    if (t.KeysRead() == 7) {
      bRefused = t.Text(10, 7, 45);
      bAttr = t.Attr(20, 7);
    }
  });
  MultipleSetsScreen();
  EXPECT_EQ(aRefused, "Zahl muß  p o s i t i v  sein !");
  EXPECT_EQ(aAttr, 244);
  EXPECT_EQ(explanation, "In welcher Beziehung steht  c  nun zu  a  und  b ?");
  // The ten leading blanks place b's message in column 20 and show that a's message in column 10
  // is gone.
  EXPECT_EQ(bRefused, std::string(10, ' ') + "Zahl muß  p o s i t i v  sein !    ");
  EXPECT_EQ(bAttr, 244);
  // V(4) and V(6) meet in V(12).
  EXPECT_EQ(WorkRow(console, 19).substr(0, 18), "V(12) = {12 24 36 ");
}

TEST_F(MultipleSetsScreenTest, LargeIntersectionsStayAboveTheFrameAndTheStatusLine) {
  // 57 and 98 (LCM 5586) and 55 and 96 (LCM 5280) fill three rows of multiples.
  const struct {
    // The expected end of row 23. For 5280 it includes 158400 = 30 * 5280, so the set is complete;
    // for 5586 only 29 multiples fit, up to 161994.
    const char *a, *b, *lastRow;
  } cases[] = {
      {"57", "98", ". . . }"},
      {"55", "96", "158400 . . . }"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    // Hides the fixture's console so that each case starts afresh; the frame must be drawn again
    // because SetUp drew it on the other one.
    platform::TestConsole console;
    kit::AppFrame(3, true);
    console.Type(c.a).Key(kit::kEnter).Type(c.b).Key(kit::kEnter).Key(kit::kEsc);
    MultipleSetsScreen();
    // One blank written after a number that ends in column 79, such as 116160, would erase the
    // frame here.
    for (int row = 1; row <= 24; ++row)
      EXPECT_EQ(console.Text(80, row, 1), row == 1    ? "╗"
                                          : row == 3  ? "╣"
                                          : row == 24 ? "╝"
                                                      : "║")
          << row;
    EXPECT_EQ(console.Text(1, 24, 80), "╚" + platform::Repeated("═", 78) + "╝");
    EXPECT_EQ(console.Text(1, 25, 38), " N e u e  Berechnung mit . . . <LEER> ");
    const std::string last = WorkRow(console, 23);
    EXPECT_EQ(last.substr(last.size() - std::string(c.lastRow).size()), c.lastRow) << last;
  }
}

using LcmScreenTest = ScreenTest;

TEST_F(LcmScreenTest, ShowsTheLcmWithItsProofOrTheOverflow) {
  // 109989 and 10028997 share the divisor 9999: their LCM fits in 32 bits though their product
  // does not. 65536 * 65537 is 2^32 + 65536, which cut to 32 bits would look like a valid 65536,
  // so the overflow cannot be told by the sign.
  const struct {
    const char *a, *b;
    std::string first, second, third;
  } cases[] = {
      {"21", "6", "  K G V ( 21 ; 6 )  =   42 ", "  denn    2 * 21  =  42 ",
       "  und     7 * 6  =  42 "},
      {"100000000", "11", "  K G V ( 100000000 ; 11 )  =   1100000000 ",
       "  denn    11 * 100000000  =  1100000000 ", "  und     100000000 * 11  =  1100000000 "},
      {"109989", "10028997", "  K G V ( 109989 ; 10028997 )  =   110318967 ",
       "  denn    1003 * 109989  =  110318967 ", "  und     11 * 10028997  =  110318967 "},
      {"999999999", "999999998", "       K G V  erzeugt einen Überlauf !! ", std::string(42, ' '),
       std::string(42, ' ')},
      {"65536", "65537", "       K G V  erzeugt einen Überlauf !! ", std::string(42, ' '),
       std::string(42, ' ')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    platform::TestConsole console;
    kit::AppFrame(3, true);
    console.Type(c.a).Key(kit::kEnter).Type(c.b).Key(kit::kEnter).Key(kit::kEsc);
    LcmScreen();
    // After an overflow the two proof rows must be blank yet keep the box's attribute.
    ExpectCells(console, {{16, 15, c.first, 63}, {16, 17, c.second, 63}, {16, 19, c.third, 63}});
    ExpectCells(console, {{10, 8, "E i n g a b e  von  zwei  maximal  9-stelligen Zahlen.", 15},
                          {1, 25, " N e u e  Berechnung mit . . . <LEER>"}});
    EXPECT_NE(console.Row(6).find("K  G  V  -  B  E  S  T  I  M  M  U  N  G"), std::string::npos);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(LcmScreenTest, RefusesNumbersThatAreNotPositive) {
  console.Type("0").Key(kit::kEnter).Type("4").Key(kit::kEnter);
  console.Type("-6").Key(kit::kEnter).Type("6").Key(kit::kEnter).Key(kit::kEsc);
  KeepScreenBeforeKey(7);  // b refused
  LcmScreen();
  EXPECT_EQ(Kept(1, 25, 46), " Fehler: Eingegebene Zahl muß positiv sein !! ");
  // 143 = 128 + 15: the blink bit plus white on black.
  EXPECT_EQ(KeptAttr(2, 25), 143);
  ExpectCells(console, {{18, 15, "K G V ( 4 ; 6 )  =   12"}});
}

}  // namespace
}  // namespace divisors
