#include "platform/scratch_directory.h"

#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory(const std::string& prefix)
    : previous_(fs::current_path()),
      path_(fs::temp_directory_path() / (prefix + std::to_string(getpid()))) {
  fs::remove_all(path_);
  fs::create_directories(path_);
  fs::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
  // Never throws: a directory that cannot be entered or removed any more is left as it is.
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}

}  // namespace platform
