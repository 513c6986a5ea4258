// The entry of every program: runs it on the user's terminal.
#pragma once

#include <functional>
#include <string>

#include "platform/screen_model.h"

namespace platform {

// Takes over the terminal, installs its console, runs the program and gives the
// terminal back as it was; returns the exit code (0, also when the terminal
// went away). With keepLastScreen the screen's rows above the cursor row stay
// visible after the end, as plain lines. Without a terminal on standard input
// and output, or when the terminal cannot be taken over (too few file
// descriptors), it writes an error and returns 1. argv0 is the path the program
// was started with (see RememberProgramPath).
int RunOnTerminal(const std::function<void()>& program, bool keepLastScreen,
                  const char* argv0 = nullptr);

// The rows above the cursor row as UTF-8 lines, trailing blanks removed: what
// stays visible of the last screen.
std::string LastScreenLines(const ScreenModel& screen);

}  // namespace platform
