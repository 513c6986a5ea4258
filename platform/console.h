// The console every screen is drawn on: the screen model, the keyboard, the
// clock and pauses. One console is current for the whole program; the terminal
// back end serves the real programs, the test console serves the tests.
#pragma once

#include <string>
#include <string_view>

#include "platform/screen_model.h"

namespace platform {

struct TimeOfDay {
  int hours = 0, minutes = 0, seconds = 0, hundredths = 0;
};

class Console {
 public:
  Console() = default;
  virtual ~Console() = default;
  // One console is the screen: copies would draw on screens nobody sees.
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  ScreenModel& screen() { return screen_; }
  const ScreenModel& screen() const { return screen_; }

  // Blocks for the next key code: a plain character, or 0 followed by the scan
  // code of an extended key. Shows the screen before blocking.
  virtual int ReadKey() = 0;
  // Shows the screen, then waits. Keys typed meanwhile are kept for ReadKey.
  virtual void Pause(int milliseconds) = 0;
  // Shows the screen now (long work calls it to show progress).
  virtual void Refresh() = 0;
  // Local time of day.
  virtual TimeOfDay Now() = 0;
  // Seconds on a clock that only moves on, never stepped (by midnight, the clock being set
  // or summer time): the one to measure elapsed time with. Its zero means nothing.
  virtual double MonotonicSeconds() = 0;
  // Hands the terminal to a child program and takes it back afterwards; after
  // Resume the whole screen is shown again.
  virtual void Suspend() {}
  virtual void Resume() {}
  // Keeps one record of the results journal (results_journal.h): "" when it is kept,
  // otherwise why not. The real consoles keep it in the journal's file or page storage.
  virtual std::string AppendToJournal(std::string_view header, std::string_view line);

 private:
  ScreenModel screen_;
};

// The current console; the program installs one before drawing anything.
Console& CurrentConsole();
void SetCurrentConsole(Console* console);
// The current console, or null when none is installed.
Console* PeekCurrentConsole();

inline ScreenModel& Screen() {
  return CurrentConsole().screen();
}
inline int ReadKey() {
  return CurrentConsole().ReadKey();
}
inline void Pause(int milliseconds) {
  CurrentConsole().Pause(milliseconds);
}
inline void Refresh() {
  CurrentConsole().Refresh();
}
inline TimeOfDay Now() {
  return CurrentConsole().Now();
}
inline double MonotonicSeconds() {
  return CurrentConsole().MonotonicSeconds();
}

}  // namespace platform
