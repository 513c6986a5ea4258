// The arithmetic of the divisor classes: divisor counts, the classes of an interval,
// their two orders, the top list, the largest classes, prime factors and member lines.
// Nothing here draws.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace divisorclasses {

// The interval the program examines: 2 <= lower <= 99998, lower < upper <= 99999.
constexpr int32_t kLowestNumber = 2;
constexpr int32_t kHighestNumber = 99999;
// Classes 2..130; no number up to 99999 has more than 128 divisors.
constexpr int kFirstClass = 2;
constexpr int kLastClass = 130;
// Room of the top list; no interval within 2..99999 has more than 10 numbers of its
// highest divisor count.
constexpr int kTopListRoom = 49;

struct Interval {
  int32_t lower = kLowestNumber;
  int32_t upper = kHighestNumber;
  int32_t size() const { return upper - lower + 1; }
  bool Contains(int32_t n) const { return n >= lower && n <= upper; }
};

// The number of divisors of n (n >= 2), by trial division on the 6k +- 1 wheel.
int DivisorCount(int32_t n);

struct PrimePower {
  int32_t prime;
  int exponent;
};
// The prime factors of n (n >= 2) ascending, by the same trial division.
std::vector<PrimePower> PrimeFactors(int32_t n);

// Member counts of classes 2..130 and the numbers of the highest divisor count.
struct ClassCounts {
  std::array<int32_t, kLastClass + 1> members{};  // by class number; 0 and 1 unused
  int highest = 1;
  std::vector<int32_t> topList;  // ascending, at most kTopListRoom
};
ClassCounts ComputeClasses(const Interval& interval);

struct ClassEntry {
  int number;
  int32_t count;
};
// The non-empty classes in ascending class order.
std::vector<ClassEntry> CompactClasses(const ClassCounts& counts);
// All classes 2..130 by member count, largest first; equal counts in ascending class order
// (so the empty classes stand last).
std::vector<ClassEntry> SortClassesByCount(const ClassCounts& counts);

// The share of a class in the interval, in percent.
double SharePercent(int32_t count, const Interval& interval);

// The classes of the chart: in count order those with more members than (upper - lower)
// div 100, at most 10.
std::vector<ClassEntry> LargestClasses(const std::vector<ClassEntry>& byCount,
                                       const Interval& interval);

// The member list of a class holds at most this many members; a larger class is cut.
constexpr int32_t kMemberListLimit = 7700;
// The share of a larger class that the cut list shows, in percent.
double ShownSharePercent(int32_t count);

// Member lines: each member 8 characters (a blank, the number in 5 columns, two blanks),
// 9 members a line; the last line padded with blanks to 75 characters.
constexpr int kMembersPerLine = 9;
constexpr int kMemberLineLength = 75;
// Lines are given the count the members need, each assigned in place.
int MemberLineCount(int32_t members);
void WriteMemberLines(const std::vector<int32_t>& members, std::vector<std::string>& lines);
// The first count numbers of class c from the interval's lower end upwards.
std::vector<int32_t> CollectMembers(int c, int32_t count, const Interval& interval);

// A duration split into hours, minutes and seconds after rounding to whole seconds.
struct Duration {
  int64_t hours, minutes, seconds;
};
Duration SplitDuration(double seconds);

// The time to classify the interval, from the seconds of two samples of sampleSize + 1
// numbers: one at the lower end, one at the upper end, the upper one weighted higher.
double EstimateSeconds(double lowerSample, double upperSample, int32_t sampleSize,
                       const Interval& interval);

}  // namespace divisorclasses
