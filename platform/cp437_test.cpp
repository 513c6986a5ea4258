/*
 * Checks the code page 437 conversions in both directions, the refusal of characters without a
 * code, and the repetition of UTF-8 pieces.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Cp437, GermanAndBoxCharactersHaveTheirCodes) {
  const struct {
    const char* text;
    uint8_t code;
  } cases[] = {
      {"ä", 132}, {"ö", 148}, {"ü", 129}, {"Ä", 142}, {"Ö", 153}, {"Ü", 154}, {"ß", 225},
      {"►", 16},  {"↑", 24},  {"↓", 25},  {"═", 205}, {"║", 186}, {"╔", 201}, {"╝", 188},
      {"─", 196}, {"│", 179}, {"┬", 194}, {"╟", 199}, {"╢", 182}, {"┘", 217}, {"A", 65},
  };
  for (const auto& c : cases) {
    std::string codes = ToCp437(c.text);
    // A character such as ä takes two bytes in UTF-8 but must end up as a single cell code.
    ASSERT_EQ(codes.size(), 1u) << c.text;
    EXPECT_EQ(static_cast<uint8_t>(codes[0]), c.code) << c.text;
  }
}

TEST(Cp437, EveryCodeRoundTripsThroughItsGlyph) {
  // Starts at 1 because code 0 shows as a blank too and could not be told apart on the way back.
  for (int code = 1; code < 256; ++code) {
    if (code == 32 || code == 255) continue;  // blanks share their glyph
    uint8_t back = 0;
    char32_t glyph = GlyphOf(static_cast<uint8_t>(code));
    if (code < 128 && code >= 32) {
      ASSERT_TRUE(Cp437CodeOf(glyph, back));
      EXPECT_EQ(back, code);
      continue;
    }
    ASSERT_TRUE(Cp437CodeOf(glyph, back)) << code;
    EXPECT_EQ(back, code) << code;
  }
}

TEST(Cp437, ControlCodesShowAsGlyphsNeverAsControls) {
  for (int code = 0; code < 32; ++code) EXPECT_GE(GlyphOf(static_cast<uint8_t>(code)), 32u);
  EXPECT_EQ(GlyphOf(127), U'\u2302');
  EXPECT_EQ(GlyphsToUtf8(std::string("\x10\x18", 2)), "►↑");
}

TEST(Cp437, TextWithoutCodeIsRefused) {
  EXPECT_THROW(ToCp437("Preis: 5 €"), NoCp437Code);
  EXPECT_THROW(ToCp437("„Zitat“"), NoCp437Code);
  // The literal is split because a hex escape takes in every hex digit that follows: the e of "en"
  // would become part of \xE1.
  EXPECT_EQ(ToCp437("Größen"), std::string("Gr\x94\xE1"
                                           "en"));
}

TEST(Repeated, PiecesInARow) {
  EXPECT_EQ(Repeated("═", 3), "═══");
  EXPECT_EQ(Repeated("ab", 2), "abab");
  EXPECT_EQ(Repeated("x", 0), "");
  EXPECT_EQ(Repeated("x", -1), "");
}

}  // namespace
}  // namespace platform
