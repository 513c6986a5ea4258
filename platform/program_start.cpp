/*
 * Starts a program and blocks until it ends, with the terminal and the interrupt keys given up for
 * that time. The order is nested: the console is suspended first, then the signals are ignored,
 * and after the wait the signals are restored before the console resumes. The file is checked
 * before any of this, so a wrong path leaves the terminal alone.
 */
#include "platform/program_start.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/console.h"

extern char** environ;

namespace platform {
namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// Ignores SIGINT and SIGQUIT for its lifetime: the keys that send them belong
// to the child while it runs.
class InterruptsIgnored {
 public:
  InterruptsIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &interrupt_);
    sigaction(SIGQUIT, &ignore, &quit_);
  }
  ~InterruptsIgnored() {
    sigaction(SIGINT, &interrupt_, nullptr);
    sigaction(SIGQUIT, &quit_, nullptr);
  }
  InterruptsIgnored(const InterruptsIgnored&) = delete;
  InterruptsIgnored& operator=(const InterruptsIgnored&) = delete;

 private:
  // The earlier actions, put back by the destructor.
  struct sigaction interrupt_ {
  }, quit_{};
};

// Spawn attributes: the child starts with no signal blocked and with the
// default action for SIGINT and SIGQUIT.
class ChildSignals {
 public:
  ChildSignals() {
    posix_spawnattr_init(&attr_);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGQUIT);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr_, &defaults);
    posix_spawnattr_setsigmask(&attr_, &none);
    // Without these flags the two settings above have no effect. They matter because a child
    // inherits ignored signals and the signal mask, and would be deaf to Ctrl-C.
    posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~ChildSignals() { posix_spawnattr_destroy(&attr_); }
  ChildSignals(const ChildSignals&) = delete;
  ChildSignals& operator=(const ChildSignals&) = delete;
  const posix_spawnattr_t* get() const { return &attr_; }

 private:
  posix_spawnattr_t attr_;
};

void WaitFor(pid_t child) {
  int status;
  // A signal handled meanwhile makes waitpid return early with EINTR; the child still runs then,
  // so wait again.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

bool RunProgram(const std::string& path, const std::vector<std::string>& args) {
  if (!IsExecutableFile(path)) return false;
  std::vector<std::string> words;
  words.push_back(path);
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of words, which must not change from here until the spawn.
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const ChildSignals childSignals;
  Console* console = PeekCurrentConsole();
  if (console != nullptr) console->Suspend();
  bool started;
  {
    const InterruptsIgnored ignored;
    pid_t child;
    started =
        posix_spawn(&child, path.c_str(), nullptr, childSignals.get(), argv.data(), environ) == 0;
    if (started) WaitFor(child);
  }
  // Also reached when the spawn failed, so each Suspend has its Resume.
  if (console != nullptr) console->Resume();
  return started;
}

}  // namespace platform
