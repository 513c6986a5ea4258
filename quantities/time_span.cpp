/*
 * Draws time-span problems and scores the answers, with all times in whole minutes. A table row
 * per level sets the ranges, and values that break the level's rules are drawn again.
 */
#include "quantities/time_span.h"

#include "platform/random.h"

namespace quantities {
namespace {

// (Random(choices) + offset) * step minutes.
struct MinutesDraw {
  int choices, offset, step;
  int Draw() const { return (platform::Random(choices) + offset) * step; }
};

struct TimeSpanLevel {
  MinutesDraw duration;
  MinutesDraw start;
  bool withinDay;          // start + duration stays before midnight
  int leastMinutesOfHour;  // a duration's minutes part (mod 60) is at least this
};

constexpr TimeSpanLevel kLevels[] = {
    {{24, 1, 10}, {140, 1, 10}, true, 0},  // 10..240 and 10..1400, steps of 10
    {{85, 13, 5}, {280, 1, 5}, false, 0},  // 65..485 and 5..1400, steps of 5
    {{1350, 61, 1}, {1400, 7, 1}, false, 6},
};

}  // namespace

TimeSpanProblem DrawTimeSpanProblem(int level) {
  const TimeSpanLevel& rules = kLevels[level - 1];
  TimeSpanProblem problem;
  do {
    // At level 3 a duration of 125 is rejected, since 125 mod 60 = 5 is below 6.
    problem.duration = rules.duration.Draw();
  } while (problem.duration % 60 < rules.leastMinutesOfHour);
  do {
    // The duration stays fixed while the start is redrawn: with 240 minutes, 1200 is refused and
    // 1190 accepted.
    problem.start = rules.start.Draw();
  } while (rules.withinDay && problem.start + problem.duration >= kMinutesPerDay);
  // 1400 + 120 = 1520 wraps to 80, which is 1:20 on the next day.
  problem.end = (problem.start + problem.duration) % kMinutesPerDay;
  return problem;
}

TimeItem AskedItem(int number) {
  // Numbers 1, 2, 3, 4 give the items 3, 2, 1, 3.
  return static_cast<TimeItem>(3 - (number - 1) % 3);
}

int ExpectedMinutes(const TimeSpanProblem& problem, TimeItem item) {
  switch (item) {
    case TimeItem::kStart:
      return problem.start;
    case TimeItem::kEnd:
      return problem.end;
    case TimeItem::kDuration:
      break;
  }
  return problem.duration;
}

int TimeSpanPoints(int typedMinutes, int expectedMinutes) {
  if (typedMinutes == expectedMinutes) return 2;
  // 75 typed for 135 earns one point, as both leave 15.
  return typedMinutes % 60 == expectedMinutes % 60 ? 1 : 0;
}

double TimeSpanAllowance(int level) {
  constexpr double kAllowances[] = {9.0, 12.0, 15.0};
  return kAllowances[level - 1];
}

}  // namespace quantities
