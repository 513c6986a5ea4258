// Where the suite finds its files: the current directory first, then the
// directory of the running program.
#pragma once

#include <optional>
#include <string>

namespace kit {

// The directory of the running program, ending in "/": from the system's link
// to the running program file, otherwise from the path the program was started
// with (platform::RememberProgramPath); empty when neither tells.
std::optional<std::string> FindProgramDir();
// The same with another link in place of the system's (for tests).
std::optional<std::string> FindProgramDir(const std::string& selfLink);

// The full path of a regular file named fileName in the current directory or,
// failing that, in the program's directory; empty when it is in neither.
std::optional<std::string> DataFilePath(const std::string& fileName);

}  // namespace kit
