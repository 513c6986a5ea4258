/*
 * Checks path resolution against real files in a scratch directory, with the current directory and
 * search path passed in as plain strings. Only the last test changes the process's own current
 * directory and the remembered path.
 */
#include "platform/program_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/scratch_directory.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

// A scratch directory with bin/zorbix (executable), data/zorbix (not executable)
// and link/zorbix, a symbolic link to bin/zorbix.
class ResolveStartPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* dir : {"bin", "data", "link"}) fs::create_directory(root_ / dir);
    // The content does not matter, since the file is never run, only its type and mode are looked
    // at. The stream closes at the end of the statement; a file made this way has no execute bit
    // until chmod sets it.
    std::ofstream(root_ / "bin/zorbix") << "x";
    chmod((root_ / "bin/zorbix").c_str(), 0755);
    std::ofstream(root_ / "data/zorbix") << "x";
    fs::create_symlink(root_ / "bin/zorbix", root_ / "link/zorbix");
  }
  // Canonical like the result under test, so a link in the scratch path itself causes no mismatch.
  std::string In(const char* relative) const { return fs::canonical(root_ / relative).string(); }

  ScratchDirectory scratch_{"zorbix_program_path_"};
  // Refers into scratch_ and must stay declared after it, because members are initialized in that
  // order.
  const fs::path& root_ = scratch_.path();
};

TEST_F(ResolveStartPathTest, APathWithASlashIsTakenFromTheStartingDirectory) {
  const std::string start = root_.string();
  EXPECT_EQ(ResolveStartPath("./bin/zorbix", start, "/nowhere"), In("bin/zorbix"));
  EXPECT_EQ(ResolveStartPath("bin/../bin/zorbix", start, ""), In("bin/zorbix"));
  EXPECT_EQ(ResolveStartPath("../bin/zorbix", (root_ / "data").string(), ""), In("bin/zorbix"));
  EXPECT_EQ(ResolveStartPath(In("bin/zorbix"), "/", ""), In("bin/zorbix"));
  EXPECT_EQ(ResolveStartPath("link/zorbix", start, ""), In("bin/zorbix"));
  EXPECT_FALSE(ResolveStartPath("data/zorbix", start, ""));
  EXPECT_FALSE(ResolveStartPath("bin/missing", start, ""));
  EXPECT_FALSE(ResolveStartPath("", start, ""));
}

TEST_F(ResolveStartPathTest, ABareNameIsSearchedAlongThePath) {
  const std::string data = (root_ / "data").string(), bin = (root_ / "bin").string();
  // data comes first and has a file of that name, but without the execute bit, so the search goes
  // on to bin.
  EXPECT_EQ(ResolveStartPath("zorbix", "/", "/nowhere:" + data + ":" + bin), In("bin/zorbix"));
  // The empty entry between the two colons stands for the current directory, here bin.
  EXPECT_EQ(ResolveStartPath("zorbix", bin, "/nowhere::/usr/bin"), In("bin/zorbix"));
  EXPECT_EQ(ResolveStartPath("zorbix", "/", (root_ / "link").string()), In("bin/zorbix"));
  EXPECT_FALSE(ResolveStartPath("zorbix", "/", "/nowhere:" + data));
}

TEST_F(ResolveStartPathTest, IsRememberedAtTheStart) {
  fs::current_path(root_ / "bin");
  RememberProgramPath("./zorbix");
  // Moves away before asking: a path resolved only now would look for zorbix in root_, where there
  // is none.
  fs::current_path(root_);
  EXPECT_EQ(StartedProgramPath(), In("bin/zorbix"));
  RememberProgramPath("./missing");
  EXPECT_FALSE(StartedProgramPath());
}

}  // namespace
}  // namespace platform
