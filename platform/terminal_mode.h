// The terminal's modes while a program owns it: raw input (Ctrl-C and Ctrl-Z
// still signal), the alternate screen, no auto-wrap, no mouse reports. The
// terminal is restored as it was found on every way out: the normal end, every
// signal that ends the program (which then still dies of that signal), a crash
// (also a stack overflow), and Ctrl-Z, after which the modes come back, be it
// on fg or at once when the system discards the stop.
#pragma once

namespace platform {

class TerminalMode {
 public:
  // Saves the terminal's settings, installs the signal handlers and enters the
  // modes. Throws std::runtime_error when the input is no terminal and
  // std::system_error when the system refuses a resource. Only one may exist
  // at a time.
  TerminalMode(int inputFd, int outputFd);
  // Leaves the modes and puts the previous signal handlers back.
  ~TerminalMode();
  TerminalMode(const TerminalMode&) = delete;
  TerminalMode& operator=(const TerminalMode&) = delete;

  // Raw mode, alternate screen, auto-wrap off, cursor shown.
  void Enter();
  // The saved settings, colours reset, cursor shown, auto-wrap on, main screen.
  void Leave();

  // Readable when the screen must be painted afresh: after the window changed
  // size or the program came back from a stop.
  int wakeFd() const;
  // Empties the wake pipe; true when it held something.
  bool TakeWakeUp();
};

}  // namespace platform
