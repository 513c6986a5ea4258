#include "platform/terminal_mode.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/write_all.h"

namespace platform {
namespace {

constexpr char kEnterBytes[] = "\x1b[?1049h\x1b[?7l\x1b[?25h";
constexpr char kLeaveBytes[] = "\x1b[0m\x1b[?25h\x1b[?7h\x1b[?1049l";

// Signals that end the program; Ctrl-C and SIGQUIT too, since raw mode keeps them.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGQUIT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kAllSignals[] = {SIGINT, SIGTERM, SIGQUIT, SIGHUP,  SIGSEGV, SIGBUS,
                               SIGFPE, SIGILL,  SIGABRT, SIGTSTP, SIGCONT, SIGWINCH};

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
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  for (int s : {SIGINT, SIGTERM, SIGQUIT, SIGHUP, SIGTSTP, SIGCONT, SIGWINCH})
    sigaddset(&action.sa_mask, s);
  sigaction(signal, &action, nullptr);
}

// --- Handlers.

// Restores the terminal, then lets the signal take its default course (the
// handler was reset on entry, the raised signal arrives when it returns).
void OnEndingSignal(int signal) {
  if (shared.wanted) LeaveNow();
  raise(signal);
}

// The terminal hung up: nobody is left to answer, the program ends normally.
void OnHangUp(int) {
  if (shared.wanted) LeaveNow();
  _exit(0);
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

}  // namespace

TerminalMode::TerminalMode(int inputFd, int outputFd) {
  if (exists) std::abort();  // a second terminal mode: a programming error
  termios saved;
  if (tcgetattr(inputFd, &saved) != 0) throw std::runtime_error("input is no terminal");
  int wakePipe[2];
  if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
    throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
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

  for (int signal : kAllSignals) sigaction(signal, nullptr, &previous[signal]);
  // A signal the program was started with ignored (nohup, no job control) stays ignored.
  for (int signal : kEndingSignals)
    if (!WasIgnored(signal)) Install(signal, OnEndingSignal, SA_RESETHAND);
  for (int signal : kCrashSignals) Install(signal, OnEndingSignal, SA_RESETHAND);
  if (!WasIgnored(SIGHUP)) Install(SIGHUP, OnHangUp, 0);
  if (!WasIgnored(SIGTSTP)) Install(SIGTSTP, OnStop, SA_RESTART);
  Install(SIGCONT, OnContinue, SA_RESTART);
  Install(SIGWINCH, OnResize, SA_RESTART);

  Enter();
}

TerminalMode::~TerminalMode() {
  Leave();
  for (int signal : kAllSignals) sigaction(signal, &previous[signal], nullptr);
  close(shared.wakeRead);
  close(shared.wakeWrite);
  shared.wakeRead = shared.wakeWrite = -1;
  exists = false;
}

void TerminalMode::Enter() {
  shared.wanted = 1;
  EnterNow();
}

void TerminalMode::Leave() {
  if (!shared.wanted) return;
  LeaveNow();
  shared.wanted = 0;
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
