/*
 * Finds files by asking the file system in a fixed order: the current directory, then the
 * directory of the running program. Failures come back as an empty optional.
 */
#include "kit/file_lookup.h"

#include <filesystem>
#include <system_error>

#include "platform/program_path.h"

namespace kit {
namespace fs = std::filesystem;

namespace {

// The error_code overload makes a missing or unreadable path count as false instead of throwing.
bool IsRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

}  // namespace

std::optional<std::string> FindProgramDir() {
  return FindProgramDir("/proc/self/exe");
}

std::optional<std::string> FindProgramDir(const std::string& selfLink) {
  std::error_code error;
  fs::path program = fs::read_symlink(selfLink, error);
  if (error) {
    // No such link (a system without /proc): the path the program was started with.
    const auto started = platform::StartedProgramPath();
    if (!started) return std::nullopt;
    program = *started;
  }
  // A relative path would depend on the current directory, so it is refused.
  if (!program.is_absolute() || !program.has_parent_path()) return std::nullopt;
  std::string dir = program.parent_path().string();
  // A program directly under the root already yields "/".
  if (dir.back() != '/') dir += '/';
  return dir;
}

std::optional<std::string> DataFilePath(const std::string& fileName) {
  if (fileName.empty()) return std::nullopt;
  if (IsRegularFile(fileName)) {
    std::error_code error;
    const fs::path full = fs::absolute(fileName, error);
    // If no absolute path can be formed, the search goes on beside the program.
    if (!error) return full.string();
  }
  if (const auto dir = FindProgramDir()) {
    const fs::path besideProgram = fs::path(*dir) / fileName;
    if (IsRegularFile(besideProgram)) return besideProgram.string();
  }
  return std::nullopt;
}

}  // namespace kit
