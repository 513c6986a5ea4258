// The console of the real programs: the screen model shown on the user's
// terminal, keys read from it. The screen is shown whenever the program blocks
// (a key read, a pause, a program start, the end) and on Refresh. While the
// window is smaller than 80x25 a notice asks for a larger one and the program
// waits; keys typed meanwhile stay in the terminal until they are read.
#pragma once

#include "platform/console.h"
#include "platform/key_decoder.h"
#include "platform/terminal_mode.h"
#include "platform/terminal_renderer.h"
#include "platform/terminal_style.h"

namespace platform {

// Thrown from the console when the terminal has gone (its input closed or hung
// up), so that the program unwinds and ends. Deliberately no std::exception:
// code that handles its own errors does not catch it by mistake.
struct TerminalClosed {};

class TerminalConsole : public Console {
 public:
  // Takes over the terminal on these descriptors (see TerminalMode) and shows the
  // screens in its style.
  TerminalConsole(int inputFd, int outputFd, TerminalStyle style = {});
  ~TerminalConsole() override;

  int ReadKey() override;
  void Pause(int milliseconds) override;
  void Refresh() override { Show(); }
  TimeOfDay Now() override;
  double MonotonicSeconds() override;
  void Suspend() override;
  void Resume() override;

  // Shows the last screen (unless the window is too small) and gives the
  // terminal back as it was found.
  void Close();

 private:
  enum class Event { kTimeout, kWakeUp, kInput };

  // Shows the screen; while the window is too small, shows the notice and waits.
  void Show();
  TerminalSize Size() const;
  // Waits up to timeoutMs (-1: no limit) for a wake-up or, with wantInput, a byte.
  Event Wait(bool wantInput, int timeoutMs);
  // Reads one byte and feeds it to the decoder.
  void ReadByte();
  void Send(const std::string& bytes);

  int inputFd_, outputFd_;
  TerminalMode mode_;
  TerminalRenderer renderer_;
  KeyDecoder decoder_;
  bool noticeShown_ = false;
  bool closed_ = false;
};

}  // namespace platform
