/*
 * Checks the results journal on real files: how its path is chosen, how records are appended, what
 * a failure reports, and how the journal is read or switched off. The journals written here lie
 * below a ScratchDirectory, whose folder is emptied at the start and removed at the end. Two tests
 * fork, so that appending and locking are tried between processes. Problems come back as text,
 * where an empty string means success, so the failure tests search that text for its German
 * wording.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/results_journal.h"
#include "platform/scratch_directory.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHeader = "Kopf\n";

// Reads the file without ReadJournalFile, so the append tests do not depend on it. A file that
// cannot be opened gives an empty string, not a failure.
std::string Contents(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Keeps only the nine permission bits, so the file type does not disturb a comparison. The check
// is an EXPECT because ASSERT cannot be used in a function that returns a value.
mode_t Mode(const fs::path& path) {
  struct stat status;
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status.st_mode & 0777;
}

// An absolute first value wins, with or without a trailing slash. When it is null, empty or
// relative, the path is built below the home folder instead.
TEST(JournalFileFor, FollowsTheDataFolderRules) {
  const struct {
    const char* xdg;
    const char* home;
    const char* path;
  } cases[] = {
      {"/daten", "/home/anna", "/daten/zorbix/ergebnisse.csv"},
      {"/daten/", "/home/anna", "/daten/zorbix/ergebnisse.csv"},
      {nullptr, "/home/anna", "/home/anna/.local/share/zorbix/ergebnisse.csv"},
      {"", "/home/anna", "/home/anna/.local/share/zorbix/ergebnisse.csv"},
      {"relativ", "/home/anna", "/home/anna/.local/share/zorbix/ergebnisse.csv"},
      {"/daten", nullptr, "/daten/zorbix/ergebnisse.csv"},
  };
  for (const auto& c : cases) {
    const JournalPlace place = JournalFileFor(c.xdg, c.home);
    EXPECT_EQ(place.path, c.path);
    EXPECT_EQ(place.problem, "");
  }
  // With no first value, the home folder itself must be absolute. The cast is needed because a
  // bare nullptr would leave the braced list without a common element type.
  for (const char* home : {static_cast<const char*>(nullptr), "", "anna"})
    EXPECT_NE(JournalFileFor(nullptr, home).problem, "");
}

TEST(ResultsJournalFile, TheFirstRecordBringsTheHeaderAndFoldersOnlyTheUserCanRead) {
  ScratchDirectory scratch("journal-file");
  const fs::path path = scratch.path() / "neu" / "zorbix" / "ergebnisse.csv";
  // This call has to create two missing folders and the file. The next one finds a journal with
  // content, so the header must not appear again.
  EXPECT_EQ(AppendToJournalFile(path, kHeader, "eins\n"), "");
  EXPECT_EQ(AppendToJournalFile(path, kHeader, "zwei\n"), "");
  EXPECT_EQ(Contents(path), "Kopf\neins\nzwei\n");
  // The exact modes matter: under a umask of 022, ordinary creation would give 0644 and 0755,
  // which others can read.
  EXPECT_EQ(Mode(path), 0600u);
  EXPECT_EQ(Mode(path.parent_path()), 0700u);
  EXPECT_EQ(Mode(path.parent_path().parent_path()), 0700u);
  const JournalContents read = ReadJournalFile(path);
  EXPECT_EQ(read.text, "Kopf\neins\nzwei\n");
  EXPECT_EQ(read.problem, "");
}

TEST(ResultsJournalFile, ARecordCutShortByACrashStaysOnALineOfItsOwn) {
  ScratchDirectory scratch("journal-cut");
  const fs::path path = scratch.path() / "ergebnisse.csv";
  { std::ofstream(path) << "Kopf\neins\nzw"; }
  // The file ends in "zw" with no line break. The append has to end that line first, or the two
  // records would merge into "zwdrei".
  EXPECT_EQ(AppendToJournalFile(path, kHeader, "drei\n"), "");
  EXPECT_EQ(Contents(path), "Kopf\neins\nzw\ndrei\n");
}

TEST(ResultsJournalFile, ProgramsAppendingAtOnceNeverLoseOrMixALine) {
  ScratchDirectory scratch("journal-concurrent");
  // The folder does not exist yet, so the writers also compete to create it, the file and its
  // single header.
  const fs::path path = scratch.path() / "zorbix" / "ergebnisse.csv";
  constexpr int kWriters = 6;
  constexpr int kRecords = 300;
  pid_t children[kWriters];
  for (int writer = 0; writer < kWriters; ++writer) {
    children[writer] = fork();
    ASSERT_GE(children[writer], 0);
    if (children[writer] == 0) {
      // A long line, so that a write of one could be split or interleaved.
      for (int i = 0; i < kRecords; ++i) {
        const std::string line = std::to_string(writer) + ":" + std::to_string(i) + ":" +
                                 std::string(3000, static_cast<char>('a' + writer)) + "\n";
        // An expectation that fails in a child would not reach the parent's test result, so the
        // exit status carries it.
        if (AppendToJournalFile(path, kHeader, line) != "") _exit(1);
      }
      // _exit skips the destructors. A normal return would run the one of ScratchDirectory and
      // delete the folder while others still write to it.
      _exit(0);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::istringstream lines(Contents(path));
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, "Kopf");
  std::set<std::string> seen;
  while (std::getline(lines, line)) {
    // For "2:17:ccc..." first is 1 and second is 4, so the key is "2:17" and the filler must be
    // all 'c'. With no colon at all, first + 1 wraps to 0 and second is npos too, so one check
    // covers both. A repeated header would fail here as well.
    const size_t first = line.find(':'), second = line.find(':', first + 1);
    ASSERT_NE(second, std::string::npos) << line.substr(0, 40);
    const int writer = std::stoi(line.substr(0, first));
    EXPECT_EQ(line.substr(second + 1), std::string(3000, static_cast<char>('a' + writer)));
    EXPECT_TRUE(seen.insert(line.substr(0, second)).second) << "twice: " << line.substr(0, second);
  }
  // Keys are distinct by now, so 6 * 300 = 1800 of them means that no record was lost.
  EXPECT_EQ(seen.size(), static_cast<size_t>(kWriters * kRecords));
}

TEST(ResultsJournalFile, ALockHeldTooLongIsGivenUpInsteadOfWaitingForever) {
  ScratchDirectory scratch("journal-locked");
  const fs::path path = scratch.path() / "ergebnisse.csv";
  int locked[2];
  // The pipe tells the parent when the lock is held. Without it the append could run before the
  // child has locked the file.
  ASSERT_EQ(pipe(locked), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Another program that took the lock and does not give it back.
    const int holder = open(path.c_str(), O_RDWR | O_CREAT, 0600);
    if (holder < 0 || flock(holder, LOCK_EX) != 0) _exit(1);
    if (write(locked[1], "x", 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  // With its own write end closed, the parent reads end of file if the child dies early, instead
  // of blocking for good.
  close(locked[1]);
  char signal = 0;
  ASSERT_EQ(read(locked[0], &signal, 1), 1);
  close(locked[0]);
  // The child never unlocks by itself, so this call returns only because the append limits its own
  // wait.
  EXPECT_NE(AppendToJournalFile(path, kHeader, "eins\n").find("zu lange gesperrt"),
            std::string::npos);
  // The lock goes when the child's descriptor is closed by its death; waitpid makes sure that has
  // happened before the next append.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  // The child left an empty file, which still gets the header. A single "eins" shows that the
  // refused append wrote nothing.
  EXPECT_EQ(AppendToJournalFile(path, kHeader, "eins\n"), "");
  EXPECT_EQ(Contents(path), "Kopf\neins\n");
}

TEST(ResultsJournalFile, AJournalThatCannotBeWrittenSaysWhy) {
  ScratchDirectory scratch("journal-fail");
  const fs::path readOnly = scratch.path() / "nur-lesen";
  fs::create_directory(readOnly);
  // Mode 0500 still lets the folder be entered and listed, but nothing can be created in it.
  chmod(readOnly.c_str(), 0500);
  const fs::path folderInPlace = scratch.path() / "ordner" / "ergebnisse.csv";
  fs::create_directories(folderInPlace);
  const fs::path full = scratch.path() / "voll" / "ergebnisse.csv";
  fs::create_directory(full.parent_path());
  // Writes to /dev/full fail with "no space left", which imitates a full disk.
  fs::create_symlink("/dev/full", full);
  const fs::path fileAsFolder = scratch.path() / "datei";
  { std::ofstream(fileAsFolder) << "x"; }

  // Root writes into read-only folders: those cases need another user.
  const bool root = geteuid() == 0;
  const struct {
    fs::path path;
    const char* reason;
  } cases[] = {
      {readOnly / "zorbix" / "ergebnisse.csv", root ? nullptr : "keine Berechtigung"},
      {readOnly / "ergebnisse.csv", root ? nullptr : "keine Berechtigung"},
      {folderInPlace, "an Stelle der Datei steht ein Ordner"},
      {full, "der Datenträger ist voll"},
      {fileAsFolder / "zorbix" / "ergebnisse.csv", "ein Teil des Pfades ist kein Ordner"},
  };
  for (const auto& c : cases) {
    if (c.reason == nullptr) continue;
    const std::string why = AppendToJournalFile(c.path, kHeader, "eins\n");
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.path << ": " << why;
    // rfind with position 0 tests for a prefix. The message must start with a path in the scratch
    // directory, but may name a parent folder instead of the journal.
    EXPECT_EQ(why.rfind(c.path.string().substr(0, scratch.path().string().size()), 0), 0u) << why;
  }
  chmod(readOnly.c_str(), 0700);
}

TEST(ResultsJournalFile, ReadingAMissingJournalIsNoErrorButAFolderIs) {
  ScratchDirectory scratch("journal-read");
  const JournalContents missing = ReadJournalFile(scratch.path() / "ergebnisse.csv");
  EXPECT_EQ(missing.text, "");
  EXPECT_EQ(missing.problem, "");
  fs::create_directory(scratch.path() / "ordner");
  EXPECT_NE(ReadJournalFile(scratch.path() / "ordner").problem, "");
  // /dev/null opens and reads as empty, yet it must not pass for an empty journal.
  EXPECT_NE(ReadJournalFile("/dev/null").problem, "");
}

TEST(ResultsJournalSwitchedOff, OnlyAusInAnyCaseSwitchesItOff) {
  const struct {
    const char* value;
    bool off;
  } cases[] = {{"aus", true}, {"AUS", true},   {"Aus", true}, {"an", false},
               {"", false},   {"aus ", false}, {"0", false}};
  for (const auto& c : cases) {
    // The value is compared whole: "aus " with its trailing space leaves the journal on.
    setenv(kJournalSwitch, c.value, 1);
    EXPECT_EQ(ResultsJournalSwitchedOff(), c.off) << '"' << c.value << '"';
  }
  // The environment belongs to the whole process, so this also keeps the last value from later
  // tests.
  unsetenv(kJournalSwitch);
  EXPECT_FALSE(ResultsJournalSwitchedOff());
}

}  // namespace
}  // namespace platform
