// The time-span training of the quantities menu: 8 spans, one item of each to be typed.
#pragma once

namespace quantities {

// Returns when the pupil leaves with Esc.
void TimeSpanTraining();

}  // namespace quantities
