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
  fs::current_path(previous_);
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace platform
