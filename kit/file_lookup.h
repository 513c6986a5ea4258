// Where the suite finds its files: the current directory first, then the
// directory of the running program.
#pragma once

#include <optional>
#include <string>

namespace kit {

// The directory of the running program, ending in "/"; empty when the system
// cannot tell.
std::optional<std::string> FindProgramDir();

// The full path of a regular file named fileName in the current directory or,
// failing that, in the program's directory; empty when it is in neither.
std::optional<std::string> DataFilePath(const std::string& fileName);

}  // namespace kit
