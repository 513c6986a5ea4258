#include "platform/terminal_mode.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "platform/write_all.h"

namespace platform {
namespace {

// Mouse reporting goes off as well: another program may have left it on, and
// its reports would arrive as keys.
constexpr char kEnterBytes[] =
    "\x1b[?1049h\x1b[?7l\x1b[?25h"
    "\x1b[?9l\x1b[?1000l\x1b[?1002l\x1b[?1003l\x1b[?1005l\x1b[?1006l\x1b[?1015l";
constexpr char kLeaveBytes[] = "\x1b[0m\x1b(B\x1b[?25h\x1b[?7h\x1b[?1049l";

// Signals whose default action ends the program; Ctrl-C and SIGQUIT among them,
// since raw mode keeps them.
constexpr int kEndingSignals[] = {
    SIGINT,    SIGTERM, SIGQUIT, SIGHUP,    SIGPIPE, SIGALRM, SIGUSR1,
    SIGUSR2,   SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPWR,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP};
constexpr int kJobSignals[] = {SIGTSTP, SIGCONT, SIGWINCH};

// The crash handlers run here, so that a stack overflow still restores the terminal.
constexpr size_t kSignalStackBytes = 64 * 1024;
alignas(16) char signalStack[kSignalStackBytes];
stack_t previousSignalStack{};

// What the signal handlers need; set up before they are installed.
struct Shared {
  int inputFd = -1, outputFd = -1;
  termios saved{}, raw{};
  int wakeRead = -1, wakeWrite = -1;
  // The program wants the terminal in its modes (false while a child has it).
  volatile sig_atomic_t wanted = 0;
};
Shared shared;
bool exists = false;
struct sigaction previous[NSIG];

template <size_t N>
void AddAll(sigset_t& set, const int (&signals)[N]) {
  for (int signal : signals) sigaddset(&set, signal);
}

// Every signal whose handler changes the terminal, except the crash signals,
// which come from the code that runs and cannot wait.
sigset_t AsyncSignals() {
  sigset_t set;
  sigemptyset(&set);
  AddAll(set, kEndingSignals);
  AddAll(set, kJobSignals);
  return set;
}

// Holds the asynchronous signals back for its lifetime.
class SignalsHeld {
 public:
  SignalsHeld() {
    const sigset_t held = AsyncSignals();
    sigprocmask(SIG_BLOCK, &held, &before_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// --- Async-signal-safe pieces, used by the handlers and the normal paths alike.

void SetAttributes(const termios& settings) {
  while (tcsetattr(shared.inputFd, TCSANOW, &settings) != 0 && errno == EINTR) {
  }
}

void EnterNow() {
  SetAttributes(shared.raw);
  WriteAll(shared.outputFd, kEnterBytes, sizeof kEnterBytes - 1);
}

void LeaveNow() {
  WriteAll(shared.outputFd, kLeaveBytes, sizeof kLeaveBytes - 1);
  SetAttributes(shared.saved);
}

void WakeUp() {
  const char byte = 'w';
  if (write(shared.wakeWrite, &byte, 1) < 0) {
    // A full pipe already holds a wake-up.
  }
}

void Install(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags | SA_ONSTACK;
  action.sa_mask = AsyncSignals();
  sigaction(signal, &action, nullptr);
}

// --- Handlers.

// Restores the terminal, then lets the signal take its default course (the
// handler was reset on entry, the raised signal arrives when it returns). A
// crash signal comes back from the faulting instruction if raising it does not.
void OnEndingSignal(int signal) {
  if (shared.wanted) LeaveNow();
  raise(signal);
}

void OnStop(int) {
  const int savedErrno = errno;
  if (shared.wanted) LeaveNow();
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, nullptr);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  raise(SIGTSTP);  // stops here until fg
  sigprocmask(SIG_BLOCK, &tstp, nullptr);
  Install(SIGTSTP, OnStop, SA_RESTART);
  // Here after fg, or at once when the system discarded the stop because nobody
  // could continue the program (its process group is orphaned): either way the
  // program goes on and needs its modes and its screen.
  if (shared.wanted) {
    EnterNow();
    WakeUp();
  }
  errno = savedErrno;
}

void OnContinue(int) {
  const int savedErrno = errno;
  if (shared.wanted) EnterNow();
  WakeUp();
  errno = savedErrno;
}

void OnResize(int) {
  const int savedErrno = errno;
  WakeUp();
  errno = savedErrno;
}

bool WasIgnored(int signal) {
  return previous[signal].sa_handler == SIG_IGN;
}

template <size_t N>
void SavePrevious(const int (&signals)[N]) {
  for (int signal : signals) sigaction(signal, nullptr, &previous[signal]);
}

template <size_t N>
void RestorePrevious(const int (&signals)[N]) {
  for (int signal : signals) sigaction(signal, &previous[signal], nullptr);
}

}  // namespace

TerminalMode::TerminalMode(int inputFd, int outputFd) {
  if (exists) std::abort();  // a second terminal mode: a programming error
  termios saved;
  if (tcgetattr(inputFd, &saved) != 0) throw std::runtime_error("input is no terminal");
  int wakePipe[2];
  if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
    throw std::system_error(errno, std::generic_category(), "pipe");
  exists = true;

  shared.inputFd = inputFd;
  shared.outputFd = outputFd;
  shared.saved = saved;
  termios raw = saved;
  raw.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_oflag &= ~OPOST;
  raw.c_lflag &= ~(ECHO | ECHONL | ICANON | IEXTEN);  // ISIG stays: Ctrl-C, Ctrl-Z
  raw.c_cflag &= ~(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  shared.raw = raw;
  shared.wakeRead = wakePipe[0];
  shared.wakeWrite = wakePipe[1];

  stack_t signalStackNow{};
  signalStackNow.ss_sp = signalStack;
  signalStackNow.ss_size = sizeof signalStack;
  sigaltstack(&signalStackNow, &previousSignalStack);

  SavePrevious(kEndingSignals);
  SavePrevious(kCrashSignals);
  SavePrevious(kJobSignals);
  // A signal the program was started with ignored (nohup, no job control) stays ignored.
  for (int signal : kEndingSignals)
    if (!WasIgnored(signal)) Install(signal, OnEndingSignal, SA_RESETHAND);
  for (int signal : kCrashSignals) Install(signal, OnEndingSignal, SA_RESETHAND);
  if (!WasIgnored(SIGTSTP)) Install(SIGTSTP, OnStop, SA_RESTART);
  Install(SIGCONT, OnContinue, SA_RESTART);
  Install(SIGWINCH, OnResize, SA_RESTART);

  Enter();
}

TerminalMode::~TerminalMode() {
  Leave();
  RestorePrevious(kEndingSignals);
  RestorePrevious(kCrashSignals);
  RestorePrevious(kJobSignals);
  sigaltstack(&previousSignalStack, nullptr);
  close(shared.wakeRead);
  close(shared.wakeWrite);
  shared.wakeRead = shared.wakeWrite = -1;
  exists = false;
}

// Both steps happen with the signals held back, so that no handler sees the
// wish and the terminal disagree (a continue signal in between would enter
// the modes again after leaving them).
void TerminalMode::Enter() {
  const SignalsHeld held;
  shared.wanted = 1;
  EnterNow();
}

void TerminalMode::Leave() {
  const SignalsHeld held;
  if (!shared.wanted) return;
  shared.wanted = 0;
  LeaveNow();
}

int TerminalMode::wakeFd() const {
  return shared.wakeRead;
}

bool TerminalMode::TakeWakeUp() {
  bool woken = false;
  char buffer[64];
  while (read(shared.wakeRead, buffer, sizeof buffer) > 0) woken = true;
  return woken;
}

}  // namespace platform
