/*
 * Splits a number of seconds into whole hours, minutes and seconds and writes the parts that are
 * above zero at fixed columns; the place of a part that is zero is left as it was.
 */
#include "probability/duration.h"

#include <cmath>
#include <cstdint>

#include "kit/colours.h"
#include "kit/number_format.h"
#include "kit/write.h"

namespace probability {

void ShowDuration(int column, int row, double seconds) {
  using kit::InlineAt;
  using kit::InlineColour;
  const int64_t hours = static_cast<int64_t>(std::trunc(seconds / 3600));
  // The rest stays a double so that fractions survive until the seconds are cut off: 3725.9 gives
  // 1 hour, rest 125.9, 2 minutes and 5 seconds, and the seconds are not shown beside hours.
  const double rest = seconds - 3600.0 * static_cast<double>(hours);
  const int minutes = static_cast<int>(std::trunc(rest / 60));
  const int wholeSeconds = static_cast<int>(std::trunc(rest - 60.0 * minutes));
  if (hours > 0)
    kit::Write(InlineAt(column, row), InlineColour(kit::kLightCyan), kit::Num(hours, 4),
               InlineColour(kit::kWhite), " h");
  if (minutes > 0)
    kit::Write(InlineAt(column + 7, row), InlineColour(kit::kLightCyan), kit::Num(minutes, 2),
               InlineColour(kit::kWhite), " min");
  if (wholeSeconds > 0 && hours == 0)
    kit::Write(InlineAt(column + 14, row), InlineColour(kit::kLightCyan), kit::Num(wholeSeconds, 2),
               InlineColour(kit::kWhite), " s");
  if (hours == 0 && minutes == 0 && wholeSeconds == 0)
    kit::Write(InlineAt(column + 13, row), InlineColour(kit::kLightCyan), "< 1",
               InlineColour(kit::kWhite), " s");
}

}  // namespace probability
