// The path of the running program's file, for the files that lie beside it.
#pragma once

#include <optional>
#include <string>

namespace platform {

// Records the path the program was started with (argv[0]; null: the one the C
// library kept), resolved at once, while the current directory is still the
// one it was started in.
void RememberProgramPath(const char* argv0);

// The remembered path as a full path; empty when none was remembered or it
// could not be resolved.
std::optional<std::string> StartedProgramPath();

// The running program's file name without its folder ("zorbix", "pelko3"): from the
// remembered path, else from /proc/self/exe; empty when neither is known.
std::string ProgramName();

// Resolves a start path: with a "/" against currentDir, a bare name along the
// directories of pathVariable (an empty entry is the current directory), taking
// the first executable regular file. Symbolic links are followed.
std::optional<std::string> ResolveStartPath(const std::string& argv0, const std::string& currentDir,
                                            const std::string& pathVariable);

}  // namespace platform
