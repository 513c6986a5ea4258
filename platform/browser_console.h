// The console of the programs in the web page: the screen model shown on the
// page's terminal through the terminal renderer, keys decoded from its bytes by
// the key decoder. The screen is shown whenever the program blocks and on
// Refresh. The page's terminal does not blink, so the console does: while it
// blocks it shows blinking cells and hides them (foreground as background) in
// turn.
#pragma once

#include <cstdint>

#include "platform/browser_page.h"
#include "platform/console.h"
#include "platform/key_decoder.h"
#include "platform/terminal_renderer.h"

namespace platform {

// How long blinking cells are shown, then hidden: 16 frames at 60 Hz.
constexpr int kBlinkPhaseMs = 267;
// The page draws only while the program waits: Refresh lets it draw once this
// long has passed without a wait.
constexpr int kFrameMs = 16;

// True when blinking cells are shown at this time since the console started.
bool BlinkingShownAt(int64_t sinceStartMs);
// Time from then to the next change of the blink phase.
int MillisecondsToBlinkChange(int64_t sinceStartMs);
// True when any cell of the screen blinks.
bool HasBlinkingCells(const ScreenModel& screen);
// The screen with its blinking cells in their hidden phase: the foreground
// takes the colour of the background; glyph, background and blink bit stay.
ScreenModel WithBlinkingHidden(const ScreenModel& screen);

class BrowserConsole : public Console {
 public:
  explicit BrowserConsole(BrowserPage& page);

  int ReadKey() override;
  void Pause(int milliseconds) override;
  void Refresh() override;
  TimeOfDay Now() override { return page_.Now(); }
  double MonotonicSeconds() override { return static_cast<double>(page_.MonotonicMs()) / 1000; }
  void Suspend() override;
  void Resume() override;

  // Shows the last screen with its blinking cells visible; it stays on the page.
  void Close();

 private:
  // Shows the screen in the current blink phase (visible with forceVisible).
  void Show(bool forceVisible = false);
  // Waits up to milliseconds (-1: no limit), or until the blink phase changes
  // while blinking cells are on the screen; then shows the screen.
  void WaitAndShow(int milliseconds, bool wakeOnKey);
  // Feeds one waiting byte to the decoder; false when none waits.
  bool TakeByte();
  void Wait(int milliseconds, bool wakeOnKey);

  BrowserPage& page_;
  TerminalRenderer renderer_;
  KeyDecoder decoder_;
  int64_t startMs_;
  int64_t lastWaitMs_;
  bool modesSent_ = false;
};

}  // namespace platform
