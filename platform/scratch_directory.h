// For tests: a fresh temporary directory that is the working directory while the
// object lives; the previous working directory comes back and the directory goes.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

class ScratchDirectory {
 public:
  explicit ScratchDirectory(const std::string& prefix);
  // Never throws: when the previous directory has gone, the working directory stays put.
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_, path_;
};

}  // namespace platform
