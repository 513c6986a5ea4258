#include "probability/row_simulation.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

namespace probability {
namespace {

uint64_t RotateLeft(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

uint64_t SplitMix64(uint64_t& state) {
  uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// The ordered draws of a ticket row: 49 * 48 * 47 * 46 * 45 * 44 equally likely ones.
constexpr uint64_t kOrderedRows = 49ULL * 48 * 47 * 46 * 45 * 44;
// A 64-bit word times kOrderedRows, divided by 2^64, is uniform on the ordered rows once
// the words whose remainder lies below 2^64 mod kOrderedRows are drawn again.
constexpr uint64_t kRejectBelow = (0 - kOrderedRows) % kOrderedRows;

// Drawing from the urn, the q-th ball (q = 0..5) is a uniform place among the 49 - q
// left. Which balls lie where does not matter to the count: the winning balls still in
// the urn may as well lie at its front, so a place below their number is a match.
// The six places are the mixed-radix digits of one uniform ordered row, taken from the
// high words of successive products of a 64-bit word.
template <uint64_t kLeft>
void DrawPlace(uint64_t& rest, int& matches) {
  const unsigned __int128 product = static_cast<unsigned __int128>(rest) * kLeft;
  const uint64_t place = static_cast<uint64_t>(product >> 64);
  rest = static_cast<uint64_t>(product);
  matches += place < static_cast<uint64_t>(6 - matches) ? 1 : 0;
}

// Calls draw with the urn's size at each of a row's six draws, 49 down to 44, as
// constants (so each product is by a constant).
template <typename Draw>
void ForEachDraw(Draw&& draw) {
  draw(std::integral_constant<uint64_t, 49>{});
  draw(std::integral_constant<uint64_t, 48>{});
  draw(std::integral_constant<uint64_t, 47>{});
  draw(std::integral_constant<uint64_t, 46>{});
  draw(std::integral_constant<uint64_t, 45>{});
  draw(std::integral_constant<uint64_t, 44>{});
}

// Rows are drawn in lanes of independent rows, so that their products overlap.
constexpr int kLanes = 4;

// Written out lane by lane, so that the lanes stay in registers.
template <uint64_t kLeft>
void DrawPlaces(uint64_t (&rest)[kLanes], int (&matches)[kLanes]) {
  DrawPlace<kLeft>(rest[0], matches[0]);
  DrawPlace<kLeft>(rest[1], matches[1]);
  DrawPlace<kLeft>(rest[2], matches[2]);
  DrawPlace<kLeft>(rest[3], matches[3]);
}

// The correct numbers of the rows the words give; a row whose word is to be drawn
// again (see kRejectBelow) is drawn anew from the generator.
void MatchesOfWords(uint64_t (&words)[kLanes], int (&matches)[kLanes], RowGenerator& generator) {
  matches[0] = matches[1] = matches[2] = matches[3] = 0;
  ForEachDraw([&](auto left) { DrawPlaces<decltype(left)::value>(words, matches); });
  if (words[0] < kRejectBelow) matches[0] = RowMatches(generator);
  if (words[1] < kRejectBelow) matches[1] = RowMatches(generator);
  if (words[2] < kRejectBelow) matches[2] = RowMatches(generator);
  if (words[3] < kRejectBelow) matches[3] = RowMatches(generator);
}

// Each row adds 1 to a 9-bit field of a packed word (one field per match count), which
// is emptied before any field can fill.
constexpr int kFieldBits = 9;
constexpr int64_t kBlocksPerFlush = ((1 << kFieldBits) - 1) / kLanes;

MatchCounts CountRows(int64_t rows, RowGenerator& generator) {
  MatchCounts counts{};
  int64_t left = rows;
  while (left >= kLanes) {
    const int64_t blocks = std::min(left / kLanes, kBlocksPerFlush);
    uint64_t packed = 0;
    for (int64_t b = 0; b < blocks; ++b) {
      uint64_t words[kLanes] = {generator.Next(), generator.Next(), generator.Next(),
                                generator.Next()};
      int matches[kLanes];
      MatchesOfWords(words, matches, generator);
      packed +=
          (uint64_t{1} << (kFieldBits * matches[0])) + (uint64_t{1} << (kFieldBits * matches[1])) +
          (uint64_t{1} << (kFieldBits * matches[2])) + (uint64_t{1} << (kFieldBits * matches[3]));
    }
    for (size_t k = 0; k < counts.size(); ++k)
      counts[k] += static_cast<int64_t>((packed >> (kFieldBits * k)) & ((1 << kFieldBits) - 1));
    left -= blocks * kLanes;
  }
  for (; left > 0; --left) ++counts[RowMatches(generator)];
  return counts;
}

void Add(MatchCounts& sum, const MatchCounts& part) {
  for (size_t i = 0; i < sum.size(); ++i) sum[i] += part[i];
}

}  // namespace

RowGenerator::RowGenerator(uint64_t seed) {
  for (uint64_t& word : s_) word = SplitMix64(seed);
}

uint64_t RowGenerator::Next() {
  const uint64_t result = RotateLeft(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = RotateLeft(s_[3], 45);
  return result;
}

void RowGenerator::Jump() {
  static constexpr uint64_t kJump[] = {0x180ec6d33cfd0abaULL, 0xd5a61266f0c9392cULL,
                                       0xa9582618e03fc9aaULL, 0x39abdc4529b1661cULL};
  uint64_t jumped[4] = {0, 0, 0, 0};
  for (uint64_t word : kJump) {
    for (int bit = 0; bit < 64; ++bit) {
      if (word & (1ULL << bit))
        for (int i = 0; i < 4; ++i) jumped[i] ^= s_[i];
      Next();
    }
  }
  std::copy(jumped, jumped + 4, s_);
}

int RowMatches(RowGenerator& generator) {
  for (;;) {
    uint64_t rest = generator.Next();
    int matches = 0;
    ForEachDraw([&](auto left) { DrawPlace<decltype(left)::value>(rest, matches); });
    if (rest >= kRejectBelow) return matches;
  }
}

MatchCounts SimulateRows(int64_t rows, uint64_t seed, int threads,
                         const std::function<void()>& yield) {
  RowGenerator generator(seed);
  MatchCounts counts{};
  if (threads <= 1 || rows < kRowsForThreads) {
    for (int64_t done = 0; done < rows;) {
      const int64_t slice = std::min(kRowsPerSlice, rows - done);
      Add(counts, CountRows(slice, generator));
      done += slice;
      if (done < rows && yield) yield();
    }
    return counts;
  }
  // Thread t takes its share of the rows from the stream jumped t times; this thread
  // takes the first share.
  std::vector<MatchCounts> parts(threads);
  std::vector<std::thread> workers;
  for (int t = 1; t < threads; ++t) {
    generator.Jump();
    const int64_t share = rows / threads + (t < rows % threads ? 1 : 0);
    try {
      // The stream is copied onto the worker's own stack: generator states lying side by
      // side on the heap would share a cache line between the threads.
      workers.emplace_back([&parts, t, share, start = generator] {
        RowGenerator stream = start;
        const MatchCounts counts = CountRows(share, stream);
        parts[t] = counts;
      });
    } catch (const std::system_error&) {
      // No thread to be had: this share is counted here.
      RowGenerator stream = generator;
      parts[t] = CountRows(share, stream);
    }
  }
  RowGenerator own(seed);
  parts[0] = CountRows(rows / threads + (rows % threads > 0 ? 1 : 0), own);
  for (std::thread& worker : workers) worker.join();
  for (const MatchCounts& part : parts) Add(counts, part);
  return counts;
}

}  // namespace probability
