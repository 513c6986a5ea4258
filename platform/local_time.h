// The local time of day from the system clock, for the consoles of the real programs.
#pragma once

#include "platform/console.h"

namespace platform {

TimeOfDay LocalTimeOfDay();

// The local date and time of day, to the second.
struct LocalDateTime {
  int year = 0, month = 0, day = 0;
  int hours = 0, minutes = 0, seconds = 0;
};
LocalDateTime LocalNow();

}  // namespace platform
