// What the assistant knows about the interval being examined, from the range dialogue to
// the last member list.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "divisorclasses/divisor_classes.h"
#include "divisorclasses/speed.h"

namespace divisorclasses {

// Sort modes of the class table.
constexpr int kSortByCount = 1;
constexpr int kSortByClass = 2;

struct Session {
  int32_t sampleSize = kFirstSampleSize;  // measured once a run
  Interval interval;
  ClassCounts counts;
  std::vector<ClassEntry> byClass;  // the non-empty classes, ascending
  std::vector<ClassEntry> byCount;  // all classes, largest first
  int sortMode = kSortByClass;
  std::optional<double> estimate;  // seconds to classify the interval, when estimated
  int background = 7;              // of the result screen shown last

  // Classifies the interval and derives both orders of the class table.
  void Classify() {
    counts = ComputeClasses(interval);
    byClass = CompactClasses(counts);
    byCount = SortClassesByCount(counts);
  }
};

// What a result screen's key asks for: Enter, Esc, 'S' or 'K' with a class number.
struct ScreenChoice {
  int key;
  int classNumber = 0;
};

}  // namespace divisorclasses
