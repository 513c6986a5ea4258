// The first two screens: the introduction, which measures the speed while it is shown,
// and the dialogue that asks for the interval.
#pragma once

#include "divisorclasses/session.h"

namespace divisorclasses {

// Shows the introduction, sets the session's sample size and waits for Enter or Esc;
// returns that key.
int IntroScreen(Session& session);

// Asks for the interval, estimates the time for a long one and offers "Neu", "OK" and
// Esc; returns Enter (the interval and estimate are in the session) or Esc.
int RangeDialog(Session& session);

}  // namespace divisorclasses
