/*
 * Feeds scripted keys to each field over a row of "x" and then compares the value, the cells and
 * the keys left over. Scripts that complete a field let it return; scripts that stop early make
 * the test console throw ScriptExhausted, which freezes the field in mid-entry so that its dots,
 * brackets and cursor can be examined. The parsers and the text clean-up are tested directly,
 * without a console. Table cases carry a name or their input text into the failure message.
 */
#include "kit/entry_fields.h"

#include <gtest/gtest.h>

#include <cstring>

#include "kit/keys.h"
#include "kit/test_screen.h"
#include "platform/test_console.h"

namespace kit {
namespace {

using platform::keys::Down;
using platform::keys::Extended;
using testing::Script;

// Every field is drawn at column 10 of row 5 over a row of "x", so the test sees exactly
// which cells a field writes.
constexpr int kColumn = 10, kRow = 5;

// Must run before the field is drawn, as it overwrites the whole row. Attribute 7 is the normal
// light grey on black.
void PrepareRow(platform::TestConsole& console) {
  for (int column = 1; column <= 80; ++column) console.screen().At(column, kRow) = {'x', 7};
}

// The cells from the field's first column on, as many as expected shows.
std::string FieldCells(const platform::TestConsole& console, const char* expected) {
  // strlen counts bytes, which equals cells because the expected texts are plain ASCII.
  return console.Text(kColumn, kRow, static_cast<int>(std::strlen(expected)));
}

// Selects the reader a case calls; the two differ in the type of the value and so in the largest
// number accepted.
enum class Digits { kNumber, kLong };

// The keys have to bring the field to an end, otherwise the script runs out and the case throws.
// The "x" closing each shown text marks the first cell the field must leave alone.
struct DigitsCase {
  const char* name;
  Digits field;
  int width;
  std::vector<int> keys;
  bool escaped;
  int32_t value;
  const char* shown;  // from the field's first column
};

// In the first case the width of 3 drops the "4", two Backspaces leave "1", and the two open
// places are blanked: "1  " and then the untouched "x". A full field blanks one cell more, so
// "123" at width 3 is followed by a blank before the "x".
TEST(DigitsFields, EndingWithEnterOrEsc) {
  const DigitsCase cases[] = {
      {"WidthLimitAndBackspace", Digits::kNumber, 3,
       Script({"1234", kBackspace, kBackspace, kEnter}), false, 1, "1  x"},
      {"FullFieldBlanksOneMore", Digits::kNumber, 3, Script({"123", kEnter}), false, 123, "123 x"},
      {"BackspaceOnEmptyIgnored", Digits::kNumber, 4, Script({kBackspace, "42", kEnter}), false, 42,
       "42  x"},
      {"OtherKeysIgnored", Digits::kNumber, 4, Script({"a-. ", "7", kEnter}), false, 7, "7   x"},
      {"ExtendedKeysTypeNothing", Digits::kNumber, 4, Script({Down(), Extended('3'), "5", kEnter}),
       false, 5, "5   x"},
      {"EscOnEmpty", Digits::kNumber, 3, Script({kEsc}), true, 0, "   x"},
      {"EscKeepsTypedPart", Digits::kNumber, 4, Script({"12", kEsc}), true, 12, "12  x"},
      {"EscOnTooBigGivesZero", Digits::kNumber, 5, Script({"99999", kEsc}), true, 0, "99999 x"},
      {"LargestSixteenBit", Digits::kNumber, 5, Script({"32767", kEnter}), false, 32767, "32767 x"},
      {"TooBigForSixteenBitRefused", Digits::kNumber, 5, Script({"32768", kEnter, "9", kEnter}),
       false, 9, "9    x"},
      {"LongLargest", Digits::kLong, 10, Script({"2147483647", kEnter}), false, 2147483647,
       "2147483647 x"},
      {"LongTooBigRefused", Digits::kLong, 11, Script({"21474836480", kEnter, "8", kEnter}), false,
       8, "8          x"},
      {"LongBackspace", Digits::kLong, 6, Script({"705", kBackspace, "1", kEnter}), false, 701,
       "701   x"},
  };
  for (const DigitsCase& c : cases) {
    platform::TestConsole console;
    PrepareRow(console);
    console.Keys(c.keys);
    bool escaped = false;
    // Starts at -1, a value no digit field can give, so an expected 0 after Esc proves that the
    // field really stored it.
    int32_t value = -1;
    if (c.field == Digits::kNumber) {
      // ReadNumberField needs a 16-bit variable to refer to; the result is widened afterwards so
      // that both readers share the checks below.
      int16_t number = -1;
      escaped = ReadNumberField(kColumn, kRow, c.width, number);
      value = number;
    } else {
      escaped = ReadLongField(kColumn, kRow, c.width, value);
    }
    EXPECT_EQ(escaped, c.escaped) << c.name;
    EXPECT_EQ(value, c.value) << c.name;
    EXPECT_EQ(FieldCells(console, c.shown), c.shown) << c.name;
    // The cell left of the field must keep its "x" too.
    EXPECT_EQ(console.Text(kColumn - 1, kRow, 1), "x") << c.name;
    // Leftover keys would mean that the field ended too early, for example by accepting a text it
    // should refuse.
    EXPECT_EQ(console.KeysLeft(), 0u) << c.name;
  }
}

// Keys after which a field must still be waiting, and what it then shows.
struct WaitingCase {
  const char* name;
  int width;
  std::vector<int> keys;
  const char* shown;
  // The screen column expected for the cursor: the field's first column plus the number of
  // characters still typed.
  int cursorColumn;
};

// Enter on an empty field and on 40000, which is above 32767, must both bring back a full row of
// dots with the cursor at the start. The other two cases stop without an ending key and show the
// field during typing.
TEST(DigitsFields, RefusedTextRedrawsTheFieldAndKeepsWaiting) {
  const WaitingCase cases[] = {
      {"EnterOnEmpty", 4, Script({kEnter}), "....x", kColumn},
      {"TooBigForSixteenBit", 5, Script({"40000", kEnter}), ".....x", kColumn},
      {"TypingShowsDigitsOverDots", 4, Script({"12"}), "12..x", kColumn + 2},
      {"BackspaceShowsADot", 4, Script({"12", kBackspace}), "1...x", kColumn + 1},
  };
  for (const WaitingCase& c : cases) {
    platform::TestConsole console;
    PrepareRow(console);
    console.Keys(c.keys);
    int16_t value = 0;
    // The exception is the expected outcome: it shows that the field asked for another key instead
    // of returning, and the screen stays as the last key left it.
    EXPECT_THROW(ReadNumberField(kColumn, kRow, c.width, value), platform::ScriptExhausted)
        << c.name;
    EXPECT_EQ(FieldCells(console, c.shown), c.shown) << c.name;
    EXPECT_EQ(console.screen().CursorScreenColumn(), c.cursorColumn) << c.name;
  }
}

// A firstChar of ' ' stands for no preset. The width does not count a preset sign, so width 2 with
// '-' takes up to three characters.
struct SignedCase {
  const char* name;
  int width;
  char firstChar;
  std::vector<int> keys;
  int32_t value;
  const char* shown;
};

// Removing a preset sign keeps its extra place: at width 2 the field still has three places, so
// "5" is followed by two blanks. A preset digit gets no extra place and is part of the number, so
// '2' and a typed 5 give 25. A refusal puts the preset back, which is why the last case ends with
// -8 although only "8" was typed the second time.
TEST(ReadSignedField, Values) {
  const SignedCase cases[] = {
      {"PresetSignTakesNoDigitPlace", 2, '-', Script({"47", kEnter}), -47, "-47 x"},
      {"PresetSignWidthLimit", 2, '-', Script({"478", kEnter}), -47, "-47 x"},
      {"PresetPlus", 3, '+', Script({"12", kEnter}), 12, "+12 x"},
      {"PresetSignCanBeRemoved", 2, '-', Script({kBackspace, "5", kEnter}), 5, "5  x"},
      {"PresetDigit", 3, '2', Script({"5", kEnter}), 25, "25 x"},
      {"TypedMinus", 3, ' ', Script({"-12", kEnter}), -12, "-12 x"},
      {"MinusAfterDigitsRefused", 3, ' ', Script({"1-2", kEnter, "3", kEnter}), 3, "3  x"},
      {"LoneMinusRefused", 3, ' ', Script({"-", kEnter, "4", kEnter}), 4, "4  x"},
      {"EscAndExtendedKeysIgnored", 3, ' ', Script({kEsc, Extended('7'), "6", kEnter}), 6, "6  x"},
      {"LowestThirtyTwoBit", 11, ' ', Script({"-2147483648", kEnter}), INT32_MIN, "-2147483648 x"},
      {"TooBigRefused", 10, ' ', Script({"2147483648", kEnter, "1", kEnter}), 1, "1         x"},
      // Fifteen characters: the sign and fourteen digits, too big for 32 bits.
      {"FullSignedBufferRefused", 14, '-', Script({"12345678901234", kEnter, "8", kEnter}), -8,
       "-8             x"},
  };
  for (const SignedCase& c : cases) {
    platform::TestConsole console;
    PrepareRow(console);
    console.Keys(c.keys);
    int32_t value = 0;
    ReadSignedField(kColumn, kRow, c.width, c.firstChar, value);
    EXPECT_EQ(value, c.value) << c.name;
    EXPECT_EQ(FieldCells(console, c.shown), c.shown) << c.name;
    EXPECT_EQ(console.KeysLeft(), 0u) << c.name;
  }
}

// An empty script throws at the first key read, so the field is seen exactly as first drawn. Enter
// on the lone preset sign is refused and forces the second drawing, which has one dot more.
// Without a preset both drawings have the same width.
TEST(ReadSignedField, RedrawnFieldHasAPlaceMoreForThePresetSign) {
  const struct {
    const char* name;
    int width;
    char firstChar;
    std::vector<int> keys;
    const char* shown;
  } cases[] = {
      {"FirstPass", 2, '-', Script({}), "-.x"},
      {"AfterRefusal", 2, '-', Script({kEnter}), "-..x"},
      {"FifteenCharactersTyped", 14, '-', Script({"12345678901234"}), "-12345678901234x"},
      {"WithoutPreset", 2, ' ', Script({kEnter}), "..x"},
  };
  for (const auto& c : cases) {
    platform::TestConsole console;
    PrepareRow(console);
    console.Keys(c.keys);
    int32_t value = 0;
    // The value is not checked, because the field is left by the exception before it can store
    // one.
    EXPECT_THROW(ReadSignedField(kColumn, kRow, c.width, c.firstChar, value),
                 platform::ScriptExhausted)
        << c.name;
    EXPECT_EQ(FieldCells(console, c.shown), c.shown) << c.name;
  }
}

// The shown text starts with a blank where ">" stood, and width + 3 cells are cleared or written
// before the first "x".
struct DecimalCase {
  const char* name;
  int width;
  std::vector<int> keys;
  double value;
  const char* shown;  // from the field's first column
};

// In ".1.2.5" the first point has no digit before it and the third comes after one already typed,
// so "1.25" remains. Deleting a point allows a new one. Enter is ignored after nothing and after a
// lone "-", yet the sign stays and the 6 becomes -6. "5." passes the key checks but is refused by
// the parser, so the field starts again empty.
TEST(ReadDecimalField, Values) {
  const DecimalCase cases[] = {
      {"NegativeWithTrailingZero", 5, Script({"-0.50", kEnter}), -0.5, " -0.5   x"},
      {"LeadingAndSecondPointIgnored", 5, Script({".1.2.5", kEnter}), 1.25, " 1.25   x"},
      {"TrailingZerosDropped", 5, Script({"2.50", kEnter}), 2.5, " 2.5    x"},
      {"PointLeftAtTheEndDropped", 5, Script({"3.0", kEnter}), 3, " 3      x"},
      {"ZerosOfAWholeNumberKept", 5, Script({"100", kEnter}), 100, " 100    x"},
      {"WidthLimit", 3, Script({"12345", kEnter}), 123, " 123  x"},
      {"Backspace", 4, Script({"12", kBackspace, "3", kEnter}), 13, " 13    x"},
      {"BackspaceOverPoint", 4, Script({"1.", kBackspace, ".", "5", kEnter}), 1.5, " 1.5   x"},
      {"SignRemoved", 4, Script({"-", kBackspace, "7", kEnter}), 7, " 7     x"},
      {"MinusOnlyFirst", 4, Script({"-", "-", "4", "-", kEnter}), -4, " -4    x"},
      {"EnterNeedsACharacter", 4, Script({kEnter, "-", kEnter, "6", kEnter}), -6, " -6    x"},
      {"OtherAndExtendedKeysIgnored", 4, Script({"a", kEsc, Extended('4'), "9", kEnter}), 9,
       " 9     x"},
      {"PointWithoutDecimalsRefused", 4, Script({"5.", kEnter, "8", kEnter}), 8, " 8     x"},
  };
  for (const DecimalCase& c : cases) {
    platform::TestConsole console;
    PrepareRow(console);
    console.Keys(c.keys);
    double value = 0;
    ReadDecimalField(kColumn, kRow, c.width, value);
    // Compares with a tolerance of a few units in the last place, as suits floating-point results.
    EXPECT_DOUBLE_EQ(value, c.value) << c.name;
    EXPECT_EQ(FieldCells(console, c.shown), c.shown) << c.name;
    EXPECT_EQ(console.KeysLeft(), 0u) << c.name;
  }
}

// At width 4 the brackets stand in columns 10 and 15. A sign moves the right one to 16, over the
// "x"; removing the sign leaves a blank there, since the old content is not restored.
TEST(ReadDecimalField, FieldWhileTyping) {
  const struct {
    const char* name;
    std::vector<int> keys;
    const char* shown;
    int cursorColumn;
  } cases[] = {
      {"Empty", Script({}), ">    <x", kColumn + 1},
      {"Digits", Script({"1.5"}), ">1.5 <x", kColumn + 4},
      {"SignGrowsTheField", Script({"-"}), ">-    <", kColumn + 2},
      {"SignedDigits", Script({"-12"}), ">-12  <", kColumn + 4},
      {"RemovedSignMovesTheBracketBack", Script({"-", kBackspace}), ">    < ", kColumn + 1},
      {"BackspaceBlanks", Script({"12", kBackspace}), ">1   <x", kColumn + 2},
  };
  for (const auto& c : cases) {
    platform::TestConsole console;
    PrepareRow(console);
    console.Keys(c.keys);
    double value = 0;
    EXPECT_THROW(ReadDecimalField(kColumn, kRow, 4, value), platform::ScriptExhausted) << c.name;
    // Seven cells are both brackets, four places and the one cell a sign can add.
    EXPECT_EQ(console.Text(kColumn, kRow, 7), c.shown) << c.name;
    EXPECT_EQ(console.screen().CursorScreenColumn(), c.cursorColumn) << c.name;
  }
}

// The pairs around 32767 and -32768 test the caller's range. Those around 2^63 test the arithmetic
// itself, where the same magnitude is valid with a minus and refused without one.
TEST(ParseWholeNumber, RefusesWhatDoesNotFit) {
  const struct {
    const char* text;
    int64_t min, max;
    bool ok;
    int64_t value;
  } cases[] = {
      {"0", 0, 10, true, 0},
      {"+12", -100, 100, true, 12},
      {"-32768", INT16_MIN, INT16_MAX, true, -32768},
      {"-32769", INT16_MIN, INT16_MAX, false, 0},
      {"32768", INT16_MIN, INT16_MAX, false, 0},
      {"99999999999999", INT32_MIN, INT32_MAX, false, 0},
      {"9223372036854775807", INT64_MIN, INT64_MAX, true, INT64_MAX},
      {"9223372036854775808", INT64_MIN, INT64_MAX, false, 0},
      {"-9223372036854775808", INT64_MIN, INT64_MAX, true, INT64_MIN},
      {"99999999999999999999", INT64_MIN, INT64_MAX, false, 0},
      {"", -10, 10, false, 0},
      {"-", -10, 10, false, 0},
      {"+", -10, 10, false, 0},
      {"1-", -10, 10, false, 0},
      {"--1", -10, 10, false, 0},
      {" 1", -10, 10, false, 0},
  };
  for (const auto& c : cases) {
    int64_t value = 0;
    EXPECT_EQ(ParseWholeNumber(c.text, c.min, c.max, value), c.ok) << c.text;
    EXPECT_EQ(value, c.value) << c.text;  // untouched when refused
  }
}

// "1e5" is a number to a stream but not to this parser, which checks the characters before it
// converts.
TEST(ParseDecimalNumber, DigitsWithOptionalSignAndDecimals) {
  const struct {
    const char* text;
    bool ok;
    double value;
  } cases[] = {{"-0.50", true, -0.5}, {"12", true, 12},    {"0.125", true, 0.125},
               {"5.", false, 0},      {".5", false, 0},    {"-", false, 0},
               {"", false, 0},        {"1.2.3", false, 0}, {"1e5", false, 0}};
  for (const auto& c : cases) {
    double value = 0;
    EXPECT_EQ(ParseDecimalNumber(c.text, value), c.ok) << c.text;
    EXPECT_DOUBLE_EQ(value, c.value) << c.text;
  }
  // Starts at 7 so that a value changed by a failed conversion would show.
  double value = 7;
  // A 1 with 400 zeros is correctly formed, so it passes the digit check and fails only in the
  // conversion, as a double ends near 1.8e308.
  EXPECT_FALSE(ParseDecimalNumber("1" + std::string(400, '0'), value)) << "beyond double";
  EXPECT_DOUBLE_EQ(value, 7);
}

// Zeros go only from the end and only after a point: "100" has no point, and "10.01" ends in
// another digit.
TEST(CleanedDecimalText, TrailingZerosAndPointDropped) {
  EXPECT_EQ(CleanedDecimalText("2.50"), "2.5");
  EXPECT_EQ(CleanedDecimalText("3.0"), "3");
  EXPECT_EQ(CleanedDecimalText("-0.500"), "-0.5");
  EXPECT_EQ(CleanedDecimalText("100"), "100");
  EXPECT_EQ(CleanedDecimalText("10.01"), "10.01");
}

}  // namespace
}  // namespace kit
