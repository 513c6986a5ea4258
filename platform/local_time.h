// The local time of day from the system clock, for the consoles of the real programs.
#pragma once

#include "platform/console.h"

namespace platform {

TimeOfDay LocalTimeOfDay();

}  // namespace platform
