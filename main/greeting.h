// The greeting screen at the start and after every "N" at the farewell.
#pragma once

namespace zorbix {

// Shows the greeting, seeds the random generator from the clock and waits for one key;
// F2 opens the information text first.
void Greeting();

}  // namespace zorbix
