// How many threads the machine runs at once, for work that can be split.
#pragma once

namespace platform {

// The hardware threads the program may use, at least 1 (the web page has one).
int ProcessorCount();

}  // namespace platform
