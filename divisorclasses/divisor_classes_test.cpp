/*
 * Checks the class arithmetic on small intervals that can be counted by hand, on the whole range
 * 2..99999 and at edges such as numbers below 2. Data takes the route ComputeClasses, then
 * CompactClasses or SortClassesByCount, then LargestClasses, and CollectMembers is compared with
 * the counts. The WholeRange tests share one ClassCounts that they only read, so their order does
 * not matter.
 */
#include "divisorclasses/divisor_classes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "kit/number_format.h"

namespace divisorclasses {
namespace {

// The interval's size is an upper bound for the members of a class, so the count never cuts the
// list here.
std::vector<int32_t> MembersOf(int c, const Interval& interval) {
  return CollectMembers(c, interval.size(), interval);
}

TEST(DivisorCount, CountsTheDivisors) {
  const struct {
    int32_t n;
    // Squares have an odd count because the root pairs with itself: 1000000 = 2^6 * 5^6 gives 7 *
    // 7 = 49. The last two cases lie above kHighestNumber.
    int count;
  } cases[] = {{2, 2}, {12, 6}, {97, 2}, {83160, 128},  {99991, 2},
               {4, 3}, {25, 3}, {49, 3}, {720720, 240}, {1000000, 49}};
  for (const auto& c : cases) EXPECT_EQ(DivisorCount(c.n), c.count) << c.n;
}

TEST(DivisorCount, AgreesWithCountingEveryDivisor) {
  for (int32_t n = 2; n <= 3000; ++n) {
    int divisors = 0;
    for (int32_t d = 1; d <= n; ++d) divisors += n % d == 0;
    ASSERT_EQ(DivisorCount(n), divisors) << n;
  }
}

// Zero leaves no remainder for any divisor, so a loop that divides a factor out for as long as it
// fits would never end on it.
TEST(DivisorCount, NumbersBelowTwoEndAtOnce) {
  EXPECT_EQ(DivisorCount(1), 1);
  EXPECT_EQ(DivisorCount(0), 1);
  EXPECT_TRUE(PrimeFactors(0).empty());
}

TEST(PrimeFactors, AscendingWithExponents) {
  const auto factors = PrimeFactors(360);
  ASSERT_EQ(factors.size(), 3u);
  EXPECT_EQ(factors[0].prime, 2);
  EXPECT_EQ(factors[0].exponent, 3);
  EXPECT_EQ(factors[1].prime, 3);
  EXPECT_EQ(factors[1].exponent, 2);
  EXPECT_EQ(factors[2].prime, 5);
  EXPECT_EQ(factors[2].exponent, 1);
  // A prime cofactor above the trial limit.
  const auto big = PrimeFactors(2 * 49999);
  // 2 * 49999 = 99998 has a root of about 316, so 49999 must come from what is left once 2 is
  // divided out. The size is asserted because big[1] is read next.
  ASSERT_EQ(big.size(), 2u);
  EXPECT_EQ(big[1].prime, 49999);
}

TEST(ComputeClasses, TwoToTen) {
  const Interval interval{2, 10};
  const ClassCounts counts = ComputeClasses(interval);
  EXPECT_EQ(counts.members[2], 4);
  EXPECT_EQ(counts.members[3], 2);
  EXPECT_EQ(counts.members[4], 3);
  EXPECT_EQ(MembersOf(2, interval), (std::vector<int32_t>{2, 3, 5, 7}));
  EXPECT_EQ(MembersOf(3, interval), (std::vector<int32_t>{4, 9}));
  EXPECT_EQ(MembersOf(4, interval), (std::vector<int32_t>{6, 8, 10}));
  EXPECT_EQ(counts.highest, 4);
  EXPECT_EQ(counts.topList, (std::vector<int32_t>{6, 8, 10}));
}

TEST(ComputeClasses, TwoToHundred) {
  const Interval interval{2, 100};
  const ClassCounts counts = ComputeClasses(interval);
  const auto byClass = CompactClasses(counts);
  ASSERT_GE(byClass.size(), 2u);
  EXPECT_EQ(byClass[0].number, 2);
  EXPECT_EQ(byClass[0].count, 25);
  // 2..100 holds 99 numbers, and 25 / 99 is 25.2525 percent; dividing by 100 would fail here.
  EXPECT_NEAR(SharePercent(25, interval), 25.25, 0.005);
  EXPECT_EQ(byClass[1].number, 3);
  EXPECT_EQ(byClass[1].count, 4);
  EXPECT_EQ(MembersOf(3, interval), (std::vector<int32_t>{4, 9, 25, 49}));
  EXPECT_EQ(counts.highest, 12);
  EXPECT_EQ(counts.topList, (std::vector<int32_t>{60, 72, 84, 90, 96}));
}

// Computes the classes of the 99998 numbers once for the suite instead of once per test. The tests
// must leave the shared counts unchanged.
class WholeRange : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { counts = new ClassCounts(ComputeClasses({2, 99999})); }
  static void TearDownTestSuite() { delete counts; }
  static ClassCounts* counts;
};
ClassCounts* WholeRange::counts = nullptr;

TEST_F(WholeRange, ClassesAndTopList) {
  const auto byClass = CompactClasses(*counts);
  EXPECT_EQ(byClass.size(), 59u);
  EXPECT_EQ(byClass.front().number, 2);
  EXPECT_EQ(byClass.back().number, 128);
  EXPECT_EQ(counts->highest, 128);
  EXPECT_EQ(counts->topList, (std::vector<int32_t>{83160, 98280}));
  // Each number falls into exactly one class, so the counts add up to the interval's size, 99999 -
  // 2 + 1.
  int32_t total = 0;
  for (const ClassEntry& entry : byClass) total += entry.count;
  EXPECT_EQ(total, 99998);
}

TEST_F(WholeRange, SortedByCountWithEqualCountsInClassOrder) {
  const auto byCount = SortClassesByCount(*counts);
  // Classes 2..130 make 129 entries, the empty ones included. The strict comparison below then
  // allows just one order.
  ASSERT_EQ(byCount.size(), 129u);
  for (size_t i = 1; i < byCount.size(); ++i) {
    const ClassEntry& a = byCount[i - 1];
    const ClassEntry& b = byCount[i];
    ASSERT_TRUE(a.count > b.count || (a.count == b.count && a.number < b.number))
        << "T#" << a.number << " before T#" << b.number;
  }
  // The largest classes: T#4, T#8, T#16, T#12 and the primes.
  const int first[] = {4, 8, 16, 12, 2, 24};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(byCount[i].number, first[i]);
  EXPECT_EQ(byCount[0].count, 23327);
  EXPECT_EQ(byCount[4].count, 9592);
  // Class 130 is empty and has the highest number, so it comes last among the classes with count
  // 0.
  EXPECT_EQ(byCount.back().number, 130);
  EXPECT_EQ(byCount.back().count, 0);
}

TEST(SortClassesByCount, EqualCountsStandInAscendingClassOrder) {
  const ClassCounts counts = ComputeClasses({2, 1000});
  const auto byCount = SortClassesByCount(counts);
  const auto at = [&](int c) {
    return std::find_if(byCount.begin(), byCount.end(),
                        [c](const ClassEntry& e) { return e.number == c; }) -
           byCount.begin();
  };
  // The order of equals is only tested if the two counts really are equal; a different interval
  // would need another pair of classes.
  ASSERT_EQ(counts.members[3], counts.members[20]);
  EXPECT_LT(at(3), at(20));
}

TEST_F(WholeRange, TheChartsClassesAndShares) {
  const Interval interval{2, 99999};
  const auto largest = LargestClasses(SortClassesByCount(*counts), interval);
  ASSERT_EQ(largest.size(), 10u);
  EXPECT_EQ(largest[0].number, 4);
  EXPECT_EQ(largest[4].number, 2);
  EXPECT_EQ(largest[9].number, 48);
  EXPECT_NEAR(largest[0].count / double(interval.size()), 0.2333, 0.00005);
  // The threshold is (99999 - 2) div 100 = 999, and a class needs more members than that.
  for (const ClassEntry& entry : largest) EXPECT_GT(entry.count, 999);
}

TEST(LargestClasses, OnlyClassesAboveOnePercent) {
  const Interval interval{2, 100};
  const auto largest = LargestClasses(SortClassesByCount(ComputeClasses(interval)), interval);
  // (100 - 2) div 100 = 0: every non-empty class, at most ten of them.
  EXPECT_EQ(largest.size(), 10u);
  const Interval small{2, 10};
  // The threshold is 0 here as well, and an empty class does not exceed it, so the list stays at
  // classes 2, 3 and 4 and is not filled up to ten.
  EXPECT_EQ(LargestClasses(SortClassesByCount(ComputeClasses(small)), small).size(), 3u);
}

TEST_F(WholeRange, ClassFourIsCutToAThird) {
  EXPECT_GT(counts->members[4], kMemberListLimit);
  // 7700 of 23327 members are 33.01 percent.
  EXPECT_EQ(kit::RoundHalfAway(ShownSharePercent(counts->members[4])), 33);
}

// 5040 just below the interval has 60 divisors and 6300 above it has 54. Either one would displace
// the ten numbers with 48.
TEST(ComputeClasses, TheIntervalWithATopClassOfTen) {
  const ClassCounts counts = ComputeClasses({5041, 6240});
  EXPECT_EQ(counts.highest, 48);
  EXPECT_EQ(counts.topList,
            (std::vector<int32_t>{5280, 5400, 5460, 5544, 5760, 5880, 5940, 6048, 6120, 6240}));
  EXPECT_EQ(counts.members[48], 10);
}

TEST(MemberLines, NineMembersALineTheLastPadded) {
  std::vector<std::string> lines;
  std::vector<int32_t> members;
  for (int32_t n = 1; n <= 9; ++n) members.push_back(n * 1000);
  WriteMemberLines(members, lines);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(0, 16), "  1000    2000  ");
  EXPECT_EQ(lines[0].size(), 75u);
  members.push_back(99999);
  WriteMemberLines(members, lines);
  ASSERT_EQ(lines.size(), 2u);
  // Nine members fill 9 * 8 = 72 characters. Only the last line is padded to 75, so the first line
  // is shorter once a second one follows.
  EXPECT_EQ(lines[0].size(), 72u);
  EXPECT_EQ(lines[1], " 99999" + std::string(69, ' '));
  EXPECT_EQ(MemberLineCount(7700), 856);
  EXPECT_EQ(MemberLineCount(180), 20);
  EXPECT_EQ(MemberLineCount(181), 21);
}

TEST(CollectMembers, StopsAfterCountMembers) {
  EXPECT_EQ(CollectMembers(2, 3, {2, 100}), (std::vector<int32_t>{2, 3, 5}));
  // No number up to 100 has 129 divisors, so the search ends at the upper bound with an empty
  // list.
  EXPECT_EQ(CollectMembers(129, 5, {2, 100}), (std::vector<int32_t>{}));
}

// Rounding comes before splitting: 3725.2 becomes 3725 = 3600 + 2 * 60 + 5. A negative duration
// gives zeros.
TEST(SplitDuration, RoundsToWholeSecondsFirst) {
  const struct {
    double seconds;
    Duration expected;
  } cases[] = {
      {59.6, {0, 1, 0}},    // never "0 min 60 s"
      {119.5, {0, 2, 0}},   // never "1 min 60 s"
      {3599.7, {1, 0, 0}},  // never "59 min 60 s"
      {3725.2, {1, 2, 5}}, {0.4, {0, 0, 0}}, {-1, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    const Duration d = SplitDuration(c.seconds);
    EXPECT_EQ(d.hours, c.expected.hours) << c.seconds;
    EXPECT_EQ(d.minutes, c.expected.minutes) << c.seconds;
    EXPECT_EQ(d.seconds, c.expected.seconds) << c.seconds;
  }
}

// The sample time is divided by sampleSize and multiplied by upper - lower: 9.5 / 6 ms * 60000 =
// 95 s.
TEST(EstimateSeconds, WeightsTheUpperSampleHigher) {
  // 1 ms a number at the lower end, 2 ms at the upper: (2.5 * 1 + 3.5 * 2) / 6 ms a number.
  EXPECT_NEAR(EstimateSeconds(0.2, 0.4, 200, {2, 60002}), 95, 1e-9);
}

}  // namespace
}  // namespace divisorclasses
