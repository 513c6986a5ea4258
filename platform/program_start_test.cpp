/*
 * Runs real shell commands through RunProgram and judges them by the files they leave behind,
 * since no output or exit status comes back. Each test has its own folder under /tmp.
 */
#include "platform/program_start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/test_console.h"

namespace platform {
namespace {

// A scratch folder for files the child programs write.
class ProgramStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An array and not a pointer to a literal, because mkdtemp writes the final name over the X
    // characters.
    char name[] = "/tmp/program_start_test.XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder = name;
  }
  void TearDown() override { std::system(("rm -rf '" + folder + "'").c_str()); }

  std::string File(const std::string& name) const { return folder + "/" + name; }
  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

  std::string folder;
};

TEST_F(ProgramStartTest, ParametersArriveUnchangedWithoutAShell) {
  const std::string out = File("out");
  // The shell takes the word after its script as $0, so "sh" only fills that place and the next
  // three become $1, $2 and $3. A second shell in between would expand $HOME and the star.
  ASSERT_TRUE(RunProgram(
      "/bin/sh", {"-c", "printf '%s|%s' \"$1\" \"$2\" > \"$3\"", "sh", "a b; $HOME", "*", out}));
  EXPECT_EQ(Read(out), "a b; $HOME|*");
}

TEST_F(ProgramStartTest, ProgramsThatCannotStartAreReportedAsNotStarted) {
  const std::string plain = File("plain");
  std::ofstream(plain) << "#!/bin/sh\nexit 0\n";
  chmod(plain.c_str(), 0644);
  EXPECT_FALSE(RunProgram(File("missing"), {}));
  EXPECT_FALSE(RunProgram(plain, {}));
  EXPECT_FALSE(RunProgram(folder, {}));  // a folder
}

TEST_F(ProgramStartTest, AnyEndCountsAsRun) {
  // A nonzero exit code and a death by signal both return true: the result tells only whether the
  // program started.
  EXPECT_TRUE(RunProgram("/bin/sh", {"-c", "exit 3"}));
  EXPECT_TRUE(RunProgram("/bin/sh", {"-c", "kill -KILL $$"}));
}

// Records the hand-over of the terminal.
class HandOverConsole : public TestConsole {
 public:
  explicit HandOverConsole(std::string marker) : marker_(std::move(marker)) {}
  void Suspend() override {
    // The marker file exists once the child has run, so its presence dates each call: Suspend must
    // not find it and Resume must.
    log += access(marker_.c_str(), F_OK) == 0 ? "late-suspend " : "suspend ";
  }
  void Resume() override { log += access(marker_.c_str(), F_OK) == 0 ? "resume" : "early-resume"; }
  std::string log;

 private:
  std::string marker_;
};

TEST_F(ProgramStartTest, TerminalIsHandedOverForTheRunAndTakenBack) {
  const std::string marker = File("ran");
  HandOverConsole console(marker);
  // The marker path arrives as $0, the first word after the script.
  ASSERT_TRUE(RunProgram("/bin/sh", {"-c", "touch \"$0\"", marker}));
  EXPECT_EQ(console.log, "suspend resume");
}

bool interrupted = false;
void NoteInterrupt(int) {
  interrupted = true;
}

TEST_F(ProgramStartTest, CtrlCReachesOnlyTheChild) {
  struct sigaction note {
  }, before{};
  // A handler of the test's own makes a signal that gets through visible, where the default action
  // would end the whole test run.
  note.sa_handler = NoteInterrupt;
  sigemptyset(&note.sa_mask);
  sigaction(SIGINT, &note, &before);
  interrupted = false;

  // The child interrupts its parent (ignored for the run), then itself (the
  // default action ends it before it writes the file).
  const std::string survived = File("survived");
  EXPECT_TRUE(
      RunProgram("/bin/sh", {"-c", "kill -INT $PPID; kill -INT $$; touch \"$0\"", survived}));
  EXPECT_FALSE(interrupted);
  EXPECT_FALSE(Exists(survived));

  // Afterwards the parent's own handling is back.
  raise(SIGINT);
  // raise returns only after the handler has run, so the flag can be read at once.
  EXPECT_TRUE(interrupted);
  sigaction(SIGINT, &before, nullptr);
}

}  // namespace
}  // namespace platform
