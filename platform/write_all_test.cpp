/*
 * Checks WriteAll() on a pipe, the ban on copying consoles, and the ScratchDirectory destructor
 * when the directory to return to has been removed.
 */
#include "platform/write_all.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/console.h"
#include "platform/scratch_directory.h"
#include "platform/terminal_console.h"
#include "platform/test_console.h"

namespace platform {
namespace {

TEST(WriteAll, WritesEveryByteOrReportsFailure) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string bytes(3000, 'z');
  // Nothing reads yet, so the pipe's buffer has to hold all 3000 bytes, or this call would block.
  EXPECT_TRUE(WriteAll(fds[1], bytes));
  std::string read;
  char buffer[512];
  // The write end is still open, so the loop counts bytes instead of waiting for an end of file.
  while (read.size() < bytes.size()) {
    const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
    ASSERT_GT(got, 0);
    read.append(buffer, static_cast<size_t>(got));
  }
  EXPECT_EQ(read, bytes);
  close(fds[0]);
  close(fds[1]);
  // write() fails with EBADF, which is neither a full descriptor nor a signal, so there is no
  // retry.
  EXPECT_FALSE(WriteAll(fds[1], "x"));  // a closed descriptor
}

TEST(Consoles, AreNotCopyable) {
  // Checked while compiling; a copyable console would stop the build.
  static_assert(!std::is_copy_constructible_v<Console>);
  static_assert(!std::is_copy_assignable_v<Console>);
  static_assert(!std::is_copy_constructible_v<TestConsole>);
  static_assert(!std::is_copy_assignable_v<TestConsole>);
  static_assert(!std::is_copy_constructible_v<TerminalConsole>);
  static_assert(!std::is_copy_assignable_v<TerminalConsole>);
}

TEST(ScratchDirectory, DestructorNeverThrowsWhenTheOldDirectoryHasGone) {
  namespace fs = std::filesystem;
  const fs::path start = fs::current_path();
  {
    ScratchDirectory outer("zorbix_scratch_outer_");
    const fs::path outerPath = outer.path();
    {
      ScratchDirectory inner("zorbix_scratch_inner_");
      fs::remove_all(outerPath);  // the directory to go back to is gone
    }                             // must not throw
  }
  // Later tests in this process need a working directory that exists.
  fs::current_path(start);
  SUCCEED();
}

}  // namespace
}  // namespace platform
