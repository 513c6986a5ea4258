// Starting a module program of the suite.
#pragma once

#include <string>

namespace zorbix {

constexpr const char kProgramFileError[] = "Z u g r i f f   auf   P R O G - D a t e i";
constexpr const char kGameFileError[] = "Z u g r i f f   auf   S p i e l - D a t e i";

// The executable of a module program by its suite file name ("PELKO3.EXE" -> "pelko3");
// empty for a name that is no module of the suite.
std::string ModuleExecutable(const std::string& fileName);

// Runs the module program from ZORBIX's own directory with the start token as its only
// parameter and waits for it. When it cannot be started, a red panel says so, its first
// line being errorFirstLine, and a key is read. The caller redraws its screen.
void LaunchModule(const std::string& fileName, const char* errorFirstLine = kProgramFileError);

}  // namespace zorbix
