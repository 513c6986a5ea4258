/*
 * Tests the lookup against real files: one beside the test program, one in a scratch directory, or
 * both. The program's directory is known from LESSON_TESTS_BINARY_DIR, and paths are compared with
 * fs::equivalent, so a different spelling of the same place does not matter.
 */
#include "kit/file_lookup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/program_path.h"
#include "platform/scratch_directory.h"

namespace kit {
namespace {
namespace fs = std::filesystem;

void Touch(const fs::path& path) {
  std::ofstream(path) << "x";
}

// Runs in a fresh temporary directory and puts a uniquely named file beside
// the test program, so the lookup is seen from another working directory.
class DataFilePathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time from sharing a file.
    name_ = "LOOKUP" + std::to_string(getpid()) + ".ASC";
    besideProgram_ = fs::path(LESSON_TESTS_BINARY_DIR) / name_;
  }
  // The file lies outside the scratch directory, so it is removed here; fs::remove accepts that a
  // test never created it.
  void TearDown() override { fs::remove(besideProgram_); }

  platform::ScratchDirectory scratch_{"zorbix_lookup_"};
  // Refers into scratch_, which must therefore be declared first.
  const fs::path& workDir_ = scratch_.path();
  fs::path besideProgram_;
  std::string name_;
};

TEST(FindProgramDir, IsTheDirectoryOfTheRunningProgram) {
  const auto dir = FindProgramDir();
  ASSERT_TRUE(dir);
  EXPECT_EQ(dir->back(), '/');
  EXPECT_TRUE(fs::equivalent(*dir, LESSON_TESTS_BINARY_DIR));
}

TEST(FindProgramDir, WithoutTheSystemsLinkTakesThePathTheProgramWasStartedWith) {
  const std::string program = std::string(LESSON_TESTS_BINARY_DIR) + "/lesson_tests";
  platform::RememberProgramPath(program.c_str());
  // Reading a link that does not exist fails, which forces the fallback to the remembered path.
  const auto dir = FindProgramDir("/nonexistent/self/exe");
  ASSERT_TRUE(dir);
  EXPECT_EQ(dir->back(), '/');
  EXPECT_TRUE(fs::equivalent(*dir, LESSON_TESTS_BINARY_DIR));

  platform::RememberProgramPath("./no-such-program");
  EXPECT_FALSE(FindProgramDir("/nonexistent/self/exe"));
  // Puts a usable path back, since the remembered one outlives this test.
  platform::RememberProgramPath(program.c_str());
}

TEST_F(DataFilePathTest, FindsAFileBesideTheProgramFromAnotherDirectory) {
  Touch(besideProgram_);
  const auto path = DataFilePath(name_);
  ASSERT_TRUE(path);
  EXPECT_TRUE(fs::path(*path).is_absolute());
  EXPECT_TRUE(fs::equivalent(*path, besideProgram_));
}

TEST_F(DataFilePathTest, PrefersTheCurrentDirectory) {
  Touch(besideProgram_);
  Touch(workDir_ / name_);
  const auto path = DataFilePath(name_);
  ASSERT_TRUE(path);
  EXPECT_TRUE(fs::path(*path).is_absolute());
  EXPECT_TRUE(fs::equivalent(*path, workDir_ / name_));
}

TEST_F(DataFilePathTest, ReportsAMissingFileAndSkipsDirectories) {
  EXPECT_FALSE(DataFilePath(name_));
  EXPECT_FALSE(DataFilePath(""));
  fs::create_directory(workDir_ / name_);
  EXPECT_FALSE(DataFilePath(name_));
  // The directory of that name still stands in the current directory; the search must pass over it
  // and reach the file.
  Touch(besideProgram_);
  const auto path = DataFilePath(name_);
  ASSERT_TRUE(path);
  EXPECT_TRUE(fs::equivalent(*path, besideProgram_));
}

}  // namespace
}  // namespace kit
