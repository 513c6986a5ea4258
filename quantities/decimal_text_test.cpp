/*
 * Checks both text functions against tables of inputs and exact results, including empty text, a
 * lone point and zero.
 */
#include "quantities/decimal_text.h"

#include <gtest/gtest.h>

namespace quantities {
namespace {

TEST(NormalizeDecimalText, GivesTheCanonicalForm) {
  // Trailing zeros go after a point but stay in a whole number: 100.00 and 100 both give 100.
  const struct {
    const char* text;
    const char* normal;
  } cases[] = {
      {"00012.500", "12.5"},
      {".5", "0.5"},
      {"000", "0"},
      {"12.", "12"},
      {"0.050", "0.05"},
      {".", "0"},
      {"", "0"},
      {"3.250", "3.25"},
      {"03.25", "3.25"},
      {"100", "100"},
      {"100.00", "100"},
      {"1000.0", "1000"},
      {"0.0", "0"},
      {"00.", "0"},
      {"7", "7"},
      {"0", "0"},
      {"0.000250005", "0.000250005"},
      {"250005", "250005"},
      {"10.01", "10.01"},
      {"00.0100", "0.01"},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizeDecimalText(c.text), c.normal) << c.text;
}

TEST(ScaledDecimalText, PutsThePointExactly) {
  const struct {
    // Amounts reach beyond 32 bits, and the one with eighteen nines could not be held exactly by a
    // double, so a detour through floating point would show.
    long long amount;
    int decimals;
    const char* text;
  } cases[] = {
      {3250, 0, "3250"},
      {3250, 3, "3.25"},
      {3250, 6, "0.00325"},
      {250005, 9, "0.000250005"},
      {1000000000001LL, 6, "1000000.000001"},
      {199990000000000LL, 12, "199.99"},
      {0, 3, "0"},
      {1000, 3, "1"},
      {5, 1, "0.5"},
      {999999999999999999LL, 18, "0.999999999999999999"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ScaledDecimalText(c.amount, c.decimals), c.text) << c.amount << " " << c.decimals;
}

}  // namespace
}  // namespace quantities
