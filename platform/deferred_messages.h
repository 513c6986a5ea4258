// Lines for standard error that must wait until the terminal is given back: written
// while a screen is up, they would land in the middle of it.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Keeps one line (without its "\n") until the program has left the screen.
void DeferMessage(std::string line);

// The lines kept so far, oldest first; they are forgotten.
std::vector<std::string> TakeDeferredMessages();

// Writes the kept lines to standard error, each with its "\n".
void WriteDeferredMessages();

}  // namespace platform
