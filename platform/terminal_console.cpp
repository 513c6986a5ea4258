#include "platform/terminal_console.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "platform/local_time.h"
#include "platform/write_all.h"

namespace platform {
namespace {

int64_t MonotonicMs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

TerminalConsole::TerminalConsole(int inputFd, int outputFd, TerminalStyle style)
    : inputFd_(inputFd),
      outputFd_(outputFd),
      mode_(inputFd, outputFd),
      renderer_(style),
      decoder_(EscWaitFromSetting(std::getenv("ESCDELAY"))) {}

TerminalConsole::~TerminalConsole() {
  Close();
}

void TerminalConsole::Close() {
  if (closed_) return;
  closed_ = true;
  if (mode_.TakeWakeUp()) renderer_.Invalidate();
  const TerminalSize size = Size();
  if (FitsScreen(size)) WriteAll(outputFd_, renderer_.Frame(screen(), size));
  mode_.Leave();
}

int TerminalConsole::ReadKey() {
  if (!decoder_.HasKey()) Show();
  while (!decoder_.HasKey()) {
    // Bytes that have already arrived belong to the sequence they follow, however
    // short the wait for the rest of it.
    if (decoder_.Pending() && Wait(true, 0) == Event::kInput) {
      ReadByte();
      continue;
    }
    const int64_t now = MonotonicMs();
    decoder_.Tick(now);
    if (decoder_.HasKey()) break;
    // Bytes are read one at a time, and only while no key is complete: what is
    // typed ahead stays in the terminal, for this program or a child.
    const int timeoutMs =
        decoder_.Pending() ? static_cast<int>(decoder_.MillisecondsLeft(now)) : -1;
    switch (Wait(true, timeoutMs)) {
      case Event::kInput:
        ReadByte();
        break;
      case Event::kWakeUp:
        Show();
        break;
      case Event::kTimeout:
        break;
    }
  }
  return decoder_.TakeKey();
}

void TerminalConsole::Pause(int milliseconds) {
  Show();
  const int64_t end = MonotonicMs() + (milliseconds > 0 ? milliseconds : 0);
  for (;;) {
    const int64_t left = end - MonotonicMs();
    if (left <= 0) return;
    if (Wait(false, static_cast<int>(left)) == Event::kWakeUp) Show();
  }
}

TimeOfDay TerminalConsole::Now() {
  return LocalTimeOfDay();
}

double TerminalConsole::MonotonicSeconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

void TerminalConsole::Suspend() {
  Show();
  mode_.Leave();
}

void TerminalConsole::Resume() {
  mode_.Enter();
  mode_.TakeWakeUp();
  renderer_.Invalidate();
  noticeShown_ = false;
  Show();
}

void TerminalConsole::Show() {
  TerminalSize size;
  for (;;) {
    if (mode_.TakeWakeUp()) {
      renderer_.Invalidate();
      noticeShown_ = false;
    }
    size = Size();
    if (FitsScreen(size)) break;
    if (!noticeShown_) {
      Send(renderer_.TooSmallNotice(size));
      noticeShown_ = true;
    }
    Wait(false, -1);
  }
  noticeShown_ = false;
  std::string bytes = renderer_.Frame(screen(), size);
  bytes.append(static_cast<size_t>(screen().TakeBells()), '\a');
  Send(bytes);
}

TerminalSize TerminalConsole::Size() const {
  winsize ws{};
  // A terminal that does not know its size is taken to have the screen's.
  if (ioctl(outputFd_, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0)
    return {kScreenColumns, kScreenRows};
  return {ws.ws_col, ws.ws_row};
}

TerminalConsole::Event TerminalConsole::Wait(bool wantInput, int timeoutMs) {
  // Without wantInput the input is still watched for a hang-up.
  pollfd fds[2] = {{mode_.wakeFd(), POLLIN, 0},
                   {inputFd_, static_cast<short>(wantInput ? POLLIN : 0), 0}};
  const int ready = poll(fds, 2, timeoutMs);
  if (ready < 0) {
    if (errno == EINTR) return Event::kWakeUp;  // a signal: look again
    throw TerminalClosed{};
  }
  if (fds[0].revents != 0) return Event::kWakeUp;
  if (fds[1].revents != 0) {
    if (wantInput) return Event::kInput;  // a hang-up shows when the byte is read
    throw TerminalClosed{};
  }
  return Event::kTimeout;
}

void TerminalConsole::ReadByte() {
  unsigned char byte;
  const ssize_t got = read(inputFd_, &byte, 1);
  if (got == 1) {
    decoder_.Feed(byte, MonotonicMs());
    return;
  }
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
  throw TerminalClosed{};  // end of input, EIO after a hang-up
}

void TerminalConsole::Send(const std::string& bytes) {
  if (!WriteAll(outputFd_, bytes)) throw TerminalClosed{};
}

}  // namespace platform
