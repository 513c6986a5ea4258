// Time spans: start, end and duration of a span within a day, one of them to be found.
#pragma once

namespace quantities {

constexpr int kTimeSpanProblems = 8;
constexpr int kMinutesPerDay = 1440;

// Whole minutes: a time of day 0..1439 after midnight, a duration a number of minutes.
// end = (start + duration) mod 1440.
struct TimeSpanProblem {
  int start = 0;
  int end = 0;
  int duration = 0;
};

// The item the pupil types; its number also places its field (column 20 * item + 4).
enum class TimeItem { kStart = 1, kEnd = 2, kDuration = 3 };

// The span of one problem at level 1..3, drawn with platform::Random: level 1 stays
// within the day, levels 2 and 3 may cross midnight.
TimeSpanProblem DrawTimeSpanProblem(int level);

// Problem 1 asks the duration, 2 the end, 3 the start, 4 the duration again, ...
TimeItem AskedItem(int number);

int ExpectedMinutes(const TimeSpanProblem& problem, TimeItem item);

// 2 points for the right value, 1 when only the minutes agree (modulo 60), else 0.
int TimeSpanPoints(int typedMinutes, int expectedMinutes);

// Seconds granted per point at level 1..3.
double TimeSpanAllowance(int level);

}  // namespace quantities
