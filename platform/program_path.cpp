/*
 * Finds the file the running program was started from and keeps it in one process-wide value.
 * RememberProgramPath resolves the start path and stores the result; the two getters only read it,
 * so it has to run before them. ProgramName alone has a fallback when nothing is stored.
 */
#include "platform/program_path.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;

namespace {

std::optional<std::string>& Remembered() {
  static std::optional<std::string> path;
  return path;
}

bool IsExecutableFile(const fs::path& path) {
  std::error_code error;
  // access alone is not enough: X_OK also succeeds for a folder that may be searched.
  return fs::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

std::string FullPath(const fs::path& path) {
  std::error_code error;
  const fs::path real = fs::canonical(path, error);
  // When links cannot be resolved the path is only tidied as text: "/a/./b/../c" becomes "/a/c".
  return error ? path.lexically_normal().string() : real.string();
}

}  // namespace

std::optional<std::string> ResolveStartPath(const std::string& argv0, const std::string& currentDir,
                                            const std::string& pathVariable) {
  if (argv0.empty()) return std::nullopt;
  if (argv0.find('/') != std::string::npos) {
    const fs::path path = fs::path(currentDir) / argv0;  // an absolute argv0 replaces currentDir
    if (!IsExecutableFile(path)) return std::nullopt;
    return FullPath(path);
  }
  size_t start = 0;
  // With "/bin::/opt" the entries start at 0, 5 and 6; the second is empty and is looked up as
  // ".". An empty pathVariable counts as one empty entry.
  for (;;) {
    const size_t end = pathVariable.find(':', start);
    const std::string dir =
        pathVariable.substr(start, end == std::string::npos ? end : end - start);
    const fs::path candidate = fs::path(currentDir) / (dir.empty() ? "." : dir) / argv0;
    if (IsExecutableFile(candidate)) return FullPath(candidate);
    if (end == std::string::npos) return std::nullopt;
    start = end + 1;
  }
}

void RememberProgramPath(const char* argv0) {
  if (argv0 == nullptr) argv0 = program_invocation_name;
  std::error_code error;
  const fs::path currentDir = fs::current_path(error);
  const char* pathVariable = std::getenv("PATH");
  // A failure is stored as well, replacing a path remembered earlier.
  Remembered() = error || argv0 == nullptr ? std::nullopt
                                           : ResolveStartPath(argv0, currentDir.string(),
                                                              pathVariable ? pathVariable : "");
}

std::optional<std::string> StartedProgramPath() {
  return Remembered();
}

std::string ProgramName() {
  std::error_code error;
  const fs::path path =
      Remembered() ? fs::path(*Remembered()) : fs::read_symlink("/proc/self/exe", error);
  // error stays clear when the remembered path was used, since only read_symlink sets it.
  return error ? "" : path.filename().string();
}

}  // namespace platform
