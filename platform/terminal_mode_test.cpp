/*
 * Checks that leaving the terminal's modes writes out the whole restoring sequence even when the
 * output is non-blocking and already full, and that the settings come back as they were. A pseudo
 * terminal stands in for the input, while the output is a pipe, which the test can fill and read
 * back. The main thread leaves the modes while a second thread starts draining the pipe late, so
 * the write has to outlast the jam.
 */
#include "platform/terminal_mode.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace platform {
namespace {

// A pseudo terminal to take over; the program's output goes elsewhere.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    // If a step fails, terminal_ stays -1, which the test asserts on. O_NOCTTY keeps the terminal
    // from becoming the controlling one of the test process.
    if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0)
      terminal_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
  }
  ~PseudoTerminal() {
    if (terminal_ >= 0) close(terminal_);
    if (master_ >= 0) close(master_);
  }
  int fd() const { return terminal_; }

 private:
  int master_ = -1, terminal_ = -1;
};

bool SameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

TEST(TerminalMode, LeavingWaitsUntilAFullNonBlockingTerminalTakesTheBytes) {
  PseudoTerminal terminal;
  ASSERT_GE(terminal.fd(), 0);
  termios before;
  ASSERT_EQ(tcgetattr(terminal.fd(), &before), 0);
  int output[2];
  ASSERT_EQ(pipe2(output, O_NONBLOCK), 0);
  fcntl(output[0], F_SETFL, 0);  // only the program's end does not block

  std::string received;
  {
    TerminalMode mode(terminal.fd(), output[1]);
    termios raw;
    tcgetattr(terminal.fd(), &raw);
    EXPECT_FALSE(raw.c_lflag & ECHO);
    // Fill the output, so that the restoring bytes meet a terminal that takes nothing.
    const std::string filler(4096, '.');
    while (write(output[1], filler.data(), filler.size()) > 0) {
    }
    // The pause lets Leave() meet the full pipe first, and the deadline ends the thread if the
    // last bytes do not come. Only the leaving sequence ends in "049l"; the entering one ends in
    // "015l".
    std::thread reader([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
      char buffer[65536];
      while (std::chrono::steady_clock::now() < deadline) {
        pollfd in{output[0], POLLIN, 0};
        if (poll(&in, 1, 50) <= 0) continue;
        const ssize_t got = read(output[0], buffer, sizeof buffer);
        if (got <= 0) break;
        received.append(buffer, static_cast<size_t>(got));
        if (received.size() >= 4 && received.compare(received.size() - 4, 4, "049l") == 0) break;
      }
    });
    mode.Leave();
    // Joined before received is read, since the thread appends to it without a lock. The
    // destructor then writes nothing more, because Leave() has already cleared the wish for the
    // modes.
    reader.join();
  }
  const std::string leaveBytes = "\x1b[0m\x1b(B\x1b[?25h\x1b[?7h\x1b[?1049l";
  ASSERT_GE(received.size(), leaveBytes.size());
  EXPECT_EQ(received.substr(received.size() - leaveBytes.size()), leaveBytes);
  termios after;
  ASSERT_EQ(tcgetattr(terminal.fd(), &after), 0);
  EXPECT_TRUE(SameSettings(before, after));
  close(output[0]);
  close(output[1]);
}

}  // namespace
}  // namespace platform
