// A duration on the screen as hours, minutes and seconds.
#pragma once

namespace probability {

// At column, row: the whole hours in 4 columns and " h" (when there are any), at
// column + 7 the minutes in 2 columns and " min" (when there are any), at column + 14
// the seconds in 2 columns and " s" (when there are any and no hours); a duration
// below one second as "< 1" and " s" at column + 13. Numbers light cyan, units white.
void ShowDuration(int column, int row, double seconds);

}  // namespace probability
