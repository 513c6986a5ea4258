// Waiting for one of a few keys, where the screen already says which ones.
#pragma once

#include <string_view>

namespace probability {

// Reads keys, upper-cased, until one of allowed (plain characters: Enter is '\r', Esc
// '\x1b') is pressed; returns it. Unlike kit::WaitKeyInSet it writes no prompt and
// keeps the window.
char ReadKeyIn(std::string_view allowed);

}  // namespace probability
