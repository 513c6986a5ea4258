/*
 * Checks the drawing and the entry of stacked fractions against a test console. Keys are queued
 * before the call, and the finished screen, the terms and the unread keys are examined after it.
 * Colours that exist only while a field is being edited are picked up in a callback that runs as a
 * key is asked for.
 */
#include "fractions/fraction_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/keys.h"
#include "platform/test_console.h"

namespace fractions {
namespace {

using platform::TestConsole;
namespace keys = platform::keys;

TEST(ShowFraction, StacksTheTermsOverAndUnderTheBar) {
  // For -7/125 with margin 2 the longer term has three places, so the bar is 2 * 2 + 3 = 7 long
  // and ends before column 17; -7 is padded to three places.
  const struct {
    Fraction f;
    int margin;
    std::string bar, num, den;
    int end;
  } cases[] = {
      {{12, 5, 2.4}, 1, "────", "12", " 5", 14},
      {{3, 4, 0.75}, 0, "─", "3", "4", 11},
      {{-7, 125, 0}, 2, "───────", " -7", "125", 17},
      // Terms of six characters count as five; the bar stops at nine.
      {{-32768, 1, 0}, 3, "─────────", "-32768", "    1", 19},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.num + "/" + c.den);
    TestConsole console;
    EXPECT_EQ(ShowFraction(10, 12, c.margin, c.f), c.end);
    // size() counts bytes, and "─" has three in UTF-8. The extra place must be blank, which shows
    // that the bar stops there.
    EXPECT_EQ(console.Text(10, 12, static_cast<int>(c.bar.size() / 3) + 1), c.bar + " ");
    EXPECT_EQ(console.Text(10 + c.margin, 11, static_cast<int>(c.num.size())), c.num);
    EXPECT_EQ(console.Text(10 + c.margin, 13, static_cast<int>(c.den.size())), c.den);
  }
}

TEST(ReadFraction, KeepsTypedTermsAsThirtyTwoBitNumbers) {
  TestConsole console;
  console.Type("65538").Key(kit::kEnter).Type("-3").Key(kit::kEnter);
  // 65538 is beyond a 16-bit term, where it would wrap to 2. The 0.25 belongs to neither fraction,
  // so finding it again shows that value was left alone.
  LongFraction f{0, 1, 0.25};
  ReadFraction(20, 5, 5, f);
  EXPECT_EQ(f.num, 65538);
  EXPECT_EQ(f.den, -3);
  EXPECT_EQ(f.value, 0.25);  // not set
  EXPECT_EQ(console.Text(20, 6, 8), "─────── ");
  EXPECT_EQ(console.Text(21, 5, 5), "65538");
  EXPECT_EQ(console.Text(21, 7, 2), "-3");
}

TEST(ReadFraction, TakesAZeroDenominatorAndDrawsAShortBarForNarrowFields) {
  TestConsole console;
  console.Type("7").Key(kit::kEnter).Type("0").Key(kit::kEnter);
  LongFraction f;
  ReadFraction(3, 10, 2, f);
  EXPECT_EQ(f.num, 7);
  EXPECT_EQ(f.den, 0);
  // Width 2 gives 2 + 2 = 4 places, below the limit of 7; the fifth place must be blank.
  EXPECT_EQ(console.Text(3, 11, 5), "──── ");
}

class EditFractionTest : public ::testing::Test {
 protected:
  TestConsole console;
  // The edit fields accept no minus sign, so a term that is still -5 after an entry was not
  // written.
  LongFraction f{-5, -5, 0};
};

TEST_F(EditFractionTest, EnterMovesFromTheNumeratorToTheDenominatorAndEnds) {
  // Enter on an empty field and letters are ignored; the fourth digit does not fit.
  console.Key(kit::kEnter).Type("12x3").Type("4").Key(kit::kEnter);
  console.Key(kit::kEnter).Type("5").Key(kit::kEnter);
  std::string activeDen;
  int activeAttr = 0, numAttr = 0;
  console.OnKeyRead([&](TestConsole& t) {
    // Seven keys have been used by then: the ignored Enter, 1, 2, x, 3, the refused 4 and the
    // Enter that ends the numerator. The count must follow any change to the typed keys.
    if (t.KeysRead() == 7) {  // the denominator waits for its first digit
      activeDen = t.Text(30, 11, 4);
      activeAttr = t.Attr(30, 11);
      numAttr = t.Attr(30, 9);
    }
  });
  EditFraction(10, 30, 3, f);
  EXPECT_EQ(f.num, 123);
  EXPECT_EQ(f.den, 5);
  EXPECT_EQ(activeDen, "    ");
  EXPECT_EQ(activeAttr, 112);
  EXPECT_EQ(numAttr, 15);
  EXPECT_EQ(console.Text(30, 9, 4), "123 ");
  EXPECT_EQ(console.Text(30, 10, 4), "─── ");
  EXPECT_EQ(console.Text(30, 11, 4), "5   ");
  EXPECT_EQ(console.Attr(30, 11), 15);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(EditFractionTest, ArrowsSwitchFieldsAndEnterInTheNumeratorThenEnds) {
  // 1, Down, 7, Up back to the numerator, Backspace, 3, Enter: the denominator
  // already holds 7, so the entry ends.
  console.Type("1").Keys(keys::Down()).Type("7").Keys(keys::Up());
  console.Key(kit::kBackspace).Type("3").Key(kit::kEnter);
  EditFraction(10, 30, 2, f);
  // The 1 typed before the arrows was still in the field, and Backspace removed it; otherwise this
  // would be 13.
  EXPECT_EQ(f.num, 3);
  EXPECT_EQ(f.den, 7);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(EditFractionTest, AnArrowOnAnEmptyFieldStoresZero) {
  console.Keys(keys::Down()).Type("4").Key(kit::kEnter);
  EditFraction(10, 30, 2, f);
  // Enter would have been ignored on the empty numerator, whereas the arrow ends the field with 0
  // and shows it.
  EXPECT_EQ(f.num, 0);
  EXPECT_EQ(f.den, 4);
  EXPECT_EQ(console.Text(30, 9, 2), "0 ");
}

TEST_F(EditFractionTest, WideFieldsTakeAtMostNineDigits) {
  console.Type("98765432109").Key(kit::kEnter).Type("1").Key(kit::kEnter);
  EditFraction(10, 5, 12, f);
  // The last two of the eleven digits, 0 and 9, are ignored although the field is 12 wide; the
  // whole number would not fit 32 bits.
  EXPECT_EQ(f.num, 987654321);
  EXPECT_EQ(console.Text(5, 10, 11), "────────── ");  // the bar stops at ten
}

// The teacher's entry: its prompt, the fields left in the attribute it found, and Esc.
TEST_F(EditFractionTest, EscVersionPromptsLeavesFieldsInTheCallersColoursAndTakesEsc) {
  console.Type("3").Key(kit::kEnter).Type("4").Key(kit::kEnter);
  // An attribute unlike the white of the prompt and the black on grey of an active field, so the
  // checks below can tell the three apart.
  platform::Screen().SetAttribute(31);
  int numAttr = 0;
  console.OnKeyRead([&](TestConsole& t) {
    // After 3 and Enter the numerator has just been left, and the denominator waits for its first
    // key.
    if (t.KeysRead() == 2) numAttr = t.Attr(30, 9);
  });
  EXPECT_TRUE(EditFractionEsc(10, 30, 3, f));
  EXPECT_EQ(f.num, 3);
  EXPECT_EQ(f.den, 4);
  EXPECT_EQ(numAttr, 31);
  EXPECT_EQ(console.Attr(30, 10), 31);
  EXPECT_EQ(console.Text(1, 25, 41), "Bitte   e i n g e b e n  . . .  ↓ ↑  [<┘]");
  EXPECT_EQ(console.Attr(1, 25), 15);
}

TEST_F(EditFractionTest, EscVersionEndsAtEscInEitherField) {
  // Esc comes in turn at the empty numerator, after its digits, at the empty denominator and after
  // a digit there. In the last two the numerator 12 is already stored, yet g must keep 7/9.
  for (const std::string keys : {"\x1b", "12\x1b", "12\r\x1b", "12\r3\x1b"}) {
    TestConsole again;
    again.Type(keys);
    LongFraction g{7, 9, 0};
    // The strings have the lengths 1, 3, 4 and 5, so the size names the failing case without
    // printing control characters.
    EXPECT_FALSE(EditFractionEsc(10, 30, 3, g)) << keys.size();
    EXPECT_EQ(g.num, 7);
    EXPECT_EQ(g.den, 9);
    EXPECT_EQ(again.KeysLeft(), 0u);
  }
}

}  // namespace
}  // namespace fractions
