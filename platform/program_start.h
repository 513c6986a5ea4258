// Starting another program of the suite and waiting for it.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Runs the program file at path with the given parameters (no shell between)
// and waits until it ends, however it ends. The current console hands the
// terminal over for the run and takes it back afterwards; meanwhile Ctrl-C and
// Ctrl-\ reach only the child. Returns false when the program could not be
// started (missing, not executable).
bool RunProgram(const std::string& path, const std::vector<std::string>& args);

}  // namespace platform
