#include "divisors/divisor_math.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "fractions/number_theory.h"

namespace divisors {
namespace {

// Writes each pair as "divisor|complement ", so 12 gives "1|12 2|6 3|4 ".
std::string PairsText(const std::vector<DivisorPair>& pairs) {
  std::string text;
  for (const DivisorPair& p : pairs)
    text += std::to_string(p.divisor) + "|" + std::to_string(p.complement) + " ";
  return text;
}

TEST(DivisorPairs, SmallerDivisorsInOrderWithTheirComplements) {
  // The cases take in 1, whose only pair is its own root, primes with a single pair, and the
  // squares 36 and 100, whose root counts once.
  const struct {
    int32_t n;
    const char* pairs;
    int count;
  } cases[] = {
      {1, "1|1 ", 1},
      {2, "1|2 ", 2},
      {13, "1|13 ", 2},
      {12, "1|12 2|6 3|4 ", 6},
      {28, "1|28 2|14 4|7 ", 6},
      {36, "1|36 2|18 3|12 4|9 6|6 ", 9},
      {100, "1|100 2|50 4|25 5|20 10|10 ", 9},
      {56, "1|56 2|28 4|14 7|8 ", 8},
      {999999937, "1|999999937 ", 2},  // a prime
  };
  for (const auto& c : cases) {
    const std::vector<DivisorPair> pairs = DivisorPairs(c.n);
    EXPECT_EQ(PairsText(pairs), c.pairs) << c.n;
    EXPECT_EQ(DivisorCount(pairs), c.count) << c.n;
  }
}

TEST(DivisorPairs, CountsOfNumbersWithManyDivisors) {
  const struct {
    // The square 998001 = 999 * 999 is the odd one out: 11 pairs make 2 * 11 - 1 = 21 divisors.
    // The other three make exactly two a pair.
    int32_t n;
    int pairs, count;
  } cases[] = {{5040, 30, 60}, {720720, 120, 240}, {999999999, 10, 20}, {998001, 11, 21}};
  for (const auto& c : cases) {
    const std::vector<DivisorPair> pairs = DivisorPairs(c.n);
    EXPECT_EQ(static_cast<int>(pairs.size()), c.pairs) << c.n;
    EXPECT_EQ(DivisorCount(pairs), c.count) << c.n;
    for (const DivisorPair& p : pairs) {
      // The product is taken in 64 bits so that a wrong pair shows up as a wrong value and not as
      // an overflow.
      EXPECT_EQ(int64_t{p.divisor} * p.complement, c.n);
      EXPECT_LE(p.divisor, p.complement);
    }
  }
}

TEST(EuclidSteps, DivisionsWithRemainderDownToZero) {
  // 12 and 18 begin with a step of quotient 0 that swaps them; 84 and 12 end after one step. For
  // 55 and 34, neighbouring Fibonacci numbers, the quotient stays 1 until the last of eight steps.
  const struct {
    int32_t a, b;
    const char* steps;
  } cases[] = {
      {12, 18, "12=0*18+12 18=1*12+6 12=2*6+0 "},
      {1071, 462, "1071=2*462+147 462=3*147+21 147=7*21+0 "},
      {55, 34, "55=1*34+21 34=1*21+13 21=1*13+8 13=1*8+5 8=1*5+3 5=1*3+2 3=1*2+1 2=2*1+0 "},
      {84, 12, "84=7*12+0 "},
      {7, 7, "7=1*7+0 "},
  };
  for (const auto& c : cases) {
    std::string text;
    for (const EuclidStep& s : EuclidSteps(c.a, c.b))
      text += std::to_string(s.dividend) + "=" + std::to_string(s.quotient) + "*" +
              std::to_string(s.divisor) + "+" + std::to_string(s.remainder) + " ";
    EXPECT_EQ(text, c.steps) << c.a << ", " << c.b;
    // The last divisor is compared with a GCD computed elsewhere. Calling back() needs at least
    // one step, which b >= 1 guarantees.
    EXPECT_EQ(EuclidSteps(c.a, c.b).back().divisor, fractions::GcdLong(c.a, c.b));
  }
}

// Writes each text as "column,row:text|"; the closing bar makes a trailing blank visible in the
// comparison.
std::string LayoutText(const std::vector<PlacedText>& placed) {
  std::string text;
  for (const PlacedText& p : placed)
    text += std::to_string(p.column) + "," + std::to_string(p.row) + ":" + p.text + "|";
  return text;
}

TEST(MultipleSetLayout, ThirtyMultiplesOnLinesTwoRowsApart) {
  const std::vector<PlacedText> placed = MultipleSetLayout(3, 5, 6);
  // The head, thirty numbers and the end make 32 texts, so placed[k] is the k-th multiple.
  ASSERT_EQ(placed.size(), 32u);
  EXPECT_EQ(LayoutText({placed.front()}), "3,5:V(6) = {|");
  // The head "V(6) = {" is eight characters long, so from column 3 the first number follows in
  // column 11.
  EXPECT_EQ(LayoutText({placed[1]}), "11,5:6 |");
  // 6 .. 126 fill the first line: after "126 " the cursor stands in column 78.
  EXPECT_EQ(LayoutText({placed[21]}), "74,5:126 |");
  EXPECT_EQ(LayoutText({placed[22]}), "11,7:132 |");
  // Nine numbers from 132 to 180 take four columns each: 11 + 9 * 4 = 47.
  EXPECT_EQ(LayoutText({placed.back()}), "47,7:. . . }|");
}

TEST(MultipleSetLayout, ANumberAfterColumn74StartsTheNextLineEvenWhereItWouldFit) {
  // After "408 " the cursor stands in column 76: 432 would still end in column 78, yet
  // goes on the next line.
  const std::vector<PlacedText> placed = MultipleSetLayout(3, 19, 24);
  ASSERT_EQ(placed.size(), 32u);
  EXPECT_EQ(LayoutText({placed[17], placed[18]}), "72,19:408 |11,21:432 |");
  // The end of the set: in column 73 it still ends by column 79, beyond it goes lower.
  EXPECT_EQ(LayoutText({MultipleSetLayout(3, 5, 48).back()}), "73,7:. . . }|");
  const std::vector<PlacedText> lower = MultipleSetLayout(3, 5, 5556);
  EXPECT_EQ(LayoutText({lower[lower.size() - 2], lower.back()}), "67,9:166680 |11,11:. . . }|");
}

// Every set of the screen, for any two numbers of up to two digits, stays inside the work
// area: columns up to 79 (the frame is 80) and rows up to 23 (the status line is 25).
TEST(MultipleSetLayout, NeverReachesTheFrameOrTheStatusLine) {
  for (int32_t a = 1; a <= 99; ++a) {
    for (int32_t b = a; b <= 99; ++b) {
      const int32_t lcm = fractions::LcmLong(a, b);
      const struct {
        int row, lastRow;
        // The layout itself stops only at row 23. That the sets from rows 5 and 11 end by rows 9
        // and 15 follows from their numbers having at most two digits, and this is what lastRow
        // checks.
        int32_t c;
      } sets[] = {{5, 9, a}, {11, 15, b}, {19, 23, lcm}};
      for (const auto& set : sets) {
        const std::vector<PlacedText> placed = MultipleSetLayout(3, set.row, set.c);
        for (const PlacedText& p : placed) {
          ASSERT_LE(p.column + static_cast<int>(p.text.size()) - 1, 79) << a << ", " << b;
          ASSERT_LE(p.row, set.lastRow) << a << ", " << b << ": " << LayoutText(placed);
        }
        // The closing text must come last even where numbers had to be dropped.
        ASSERT_EQ(placed.back().text, ". . . }");
      }
    }
  }
}

TEST(MultipleSetLayout, LargeIntersectionsEndWithTheNumbersThatFit) {
  // 55 and 96 have the LCM 5280: its thirty multiples fill rows 19, 21 and 23.
  const std::vector<PlacedText> all = MultipleSetLayout(3, 19, 5280);
  ASSERT_EQ(all.size(), 32u);
  // 116160 starts in column 74 and ends in 79: its blank would fall on the frame.
  EXPECT_EQ(LayoutText({all[22], all[23]}), "74,21:116160|11,23:121440 |");
  EXPECT_EQ(LayoutText({all[30], all[31]}), "60,23:158400 |67,23:. . . }|");
  // 57 and 98 have the LCM 5586: thirty multiples would need a fourth line, so the set
  // ends on row 23 after the numbers that fit.
  for (int32_t lcm : {5586, 9702}) {
    const std::vector<PlacedText> placed = MultipleSetLayout(3, 19, lcm);
    EXPECT_EQ(placed.back().row, 23) << lcm;
    EXPECT_LT(placed.size(), 32u) << lcm;
    const PlacedText& lastNumber = placed[placed.size() - 2];
    EXPECT_EQ(lastNumber.row, 23);
    EXPECT_EQ(placed.back().column, lastNumber.column + static_cast<int>(lastNumber.text.size()));
  }
  EXPECT_EQ(LayoutText({MultipleSetLayout(3, 19, 5586)[1]}), "14,19:5586 |");
}

}  // namespace
}  // namespace divisors
