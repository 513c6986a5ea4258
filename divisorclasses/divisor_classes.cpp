/*
 * Works out how many divisors each number has and groups an interval by that count, with the
 * shares, lists and times the screens need. The counting rests on one trial division that hands
 * prime powers to a callback. The compact and sorted class lists are built from the finished
 * counts, while CollectMembers factors the numbers again, because the counts do not say which
 * numbers belong to a class.
 */
#include "divisorclasses/divisor_classes.h"

#include <algorithm>
#include <cmath>

#include "kit/number_format.h"

namespace divisorclasses {
namespace {

// Splits every factor p off n; returns its exponent in n.
int SplitOff(int32_t& n, int32_t p) {
  int exponent = 0;
  while (n % p == 0) {
    n /= p;
    ++exponent;
  }
  return exponent;
}

// Calls visit(p, exponent) for every prime factor of n in ascending order: 2, 3, then the
// candidates 6k - 1 and 6k + 1 below sqrt(n) + 1, and a remaining cofactor. Nothing for
// n below 2.
template <typename Visit>
void ForEachPrimeFactor(int32_t n, Visit visit) {
  if (n < 2) return;  // 0 would split off 2 for ever
  for (int32_t p : {2, 3})
    if (const int e = SplitOff(n, p)) visit(p, e);
  // The + 1 keeps an exact root among the candidates: for 49 the limit is 8, so 7 is tried.
  // Smaller primes are gone by then, so a composite candidate never divides.
  const double limit = std::sqrt(static_cast<double>(n)) + 1;
  for (int32_t p = 5; p < limit; p += 6) {
    if (const int e = SplitOff(n, p)) visit(p, e);
    if (p + 2 < limit)
      if (const int e = SplitOff(n, p + 2)) visit(p + 2, e);
  }
  // What is left has no divisor but itself and 1, so it is a prime: 35 gives 5 in the loop, then 7
  // here.
  if (n > 1) visit(n, 1);
}

std::string MemberText(int32_t n) {
  return " " + kit::Num(n, 5) + "  ";
}

}  // namespace

int DivisorCount(int32_t n) {
  int count = 1;
  // An exponent e gives e + 1 choices: 60 = 2^2 * 3 * 5 has 3 * 2 * 2 = 12 divisors. Below 2
  // nothing is visited and the result is 1.
  ForEachPrimeFactor(n, [&count](int32_t, int exponent) { count *= exponent + 1; });
  return count;
}

std::vector<PrimePower> PrimeFactors(int32_t n) {
  std::vector<PrimePower> factors;
  ForEachPrimeFactor(n, [&factors](int32_t p, int e) { factors.push_back({p, e}); });
  return factors;
}

ClassCounts ComputeClasses(const Interval& interval) {
  ClassCounts counts;
  for (int32_t n = interval.lower; n <= interval.upper; ++n) {
    const int d = DivisorCount(n);
    ++counts.members[std::min(d, kLastClass)];
    // A new highest count empties the list: for 2..10 it ends as 6, 8, 10 with 4 divisors.
    if (d > counts.highest) {
      counts.highest = d;
      counts.topList.clear();
    }
    if (d == counts.highest && static_cast<int>(counts.topList.size()) < kTopListRoom)
      counts.topList.push_back(n);
  }
  return counts;
}

std::vector<ClassEntry> CompactClasses(const ClassCounts& counts) {
  std::vector<ClassEntry> classes;
  for (int c = kFirstClass; c <= kLastClass; ++c)
    if (counts.members[c] > 0) classes.push_back({c, counts.members[c]});
  return classes;
}

std::vector<ClassEntry> SortClassesByCount(const ClassCounts& counts) {
  std::vector<ClassEntry> classes;
  for (int c = kFirstClass; c <= kLastClass; ++c) classes.push_back({c, counts.members[c]});
  // Ascending class order to begin with, so the stable sort keeps it among equal counts.
  std::stable_sort(classes.begin(), classes.end(),
                   [](const ClassEntry& a, const ClassEntry& b) { return a.count > b.count; });
  return classes;
}

double SharePercent(int32_t count, const Interval& interval) {
  return static_cast<double>(count) / interval.size() * 100;
}

std::vector<ClassEntry> LargestClasses(const std::vector<ClassEntry>& byCount,
                                       const Interval& interval) {
  constexpr size_t kMostBars = 10;
  const int32_t threshold = (interval.upper - interval.lower) / 100;
  std::vector<ClassEntry> largest;
  for (const ClassEntry& entry : byCount) {
    // Stopping at the first small class needs byCount in descending order. For 2..99999 the
    // threshold is 999, so a class needs 1000 members; in short intervals it is 0, which still
    // shuts out empty classes.
    if (entry.count <= threshold || largest.size() == kMostBars) break;
    largest.push_back(entry);
  }
  return largest;
}

double ShownSharePercent(int32_t count) {
  return static_cast<double>(kMemberListLimit) * 100 / count;
}

int MemberLineCount(int32_t members) {
  return (members + kMembersPerLine - 1) / kMembersPerLine;
}

void WriteMemberLines(const std::vector<int32_t>& members, std::vector<std::string>& lines) {
  lines.resize(MemberLineCount(static_cast<int32_t>(members.size())));
  for (size_t i = 0; i < members.size(); ++i) {
    std::string& line = lines[i / kMembersPerLine];
    // resize keeps the text of strings already in the caller's vector, so each line is cleared
    // before its first member.
    if (i % kMembersPerLine == 0) line.clear();
    line += MemberText(members[i]);
  }
  if (!lines.empty()) lines.back().resize(kMemberLineLength, ' ');
}

std::vector<int32_t> CollectMembers(int c, int32_t count, const Interval& interval) {
  std::vector<int32_t> members;
  for (int32_t n = interval.lower;
       n <= interval.upper && members.size() < static_cast<size_t>(count); ++n)
    if (DivisorCount(n) == c) members.push_back(n);
  return members;
}

Duration SplitDuration(double seconds) {
  // 3725.4 becomes 3725 and splits into 1 h, 2 min, 5 s; a negative input counts as 0.
  const int64_t whole = std::max<int64_t>(kit::RoundHalfAway(seconds), 0);
  return {whole / 3600, whole % 3600 / 60, whole % 60};
}

double EstimateSeconds(double lowerSample, double upperSample, int32_t sampleSize,
                       const Interval& interval) {
  // The upper sample weighs more. Samples of 1 s and 2 s over 200 numbers give 9.5 / 6 / 200 s per
  // number, about 7.9 s for a difference of 1000.
  return (2.5 * lowerSample + 3.5 * upperSample) / 6 / sampleSize *
         (interval.upper - interval.lower);
}

}  // namespace divisorclasses
