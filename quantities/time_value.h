// Times of day and durations on the screen: shown as hours.minutes, typed as four digits.
#pragma once

#include <string>

namespace quantities {

// hours + minutes / 100 right-aligned in 5 characters with 2 decimals: 680 -> "11.20",
// 136 -> " 2.16".
std::string TimeValueText(int minutes);

// The value at column, row, then "  Uhr " for a time of day, or "  h " for a duration,
// whose point (at column + 2) becomes ":" so that it reads like 5:50.
void ShowTimeValue(int column, int row, bool isClockTime, int minutes);

// A reversed field " --.-- " (time of day) or " --:-- " (duration) at column, row, in
// which four digits are typed, HH then MM; the separator is skipped. Backspace puts a "-"
// back; Enter counts only with all four digits. Returns HH * 60 + MM as typed (no range
// check: 0975 is 615 minutes). Leaves normal colours.
int ReadTimeValue(int column, int row, bool isClockTime);

}  // namespace quantities
