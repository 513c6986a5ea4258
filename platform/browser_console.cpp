#include "platform/browser_console.h"

#include <algorithm>
#include <string>

namespace platform {
namespace {

// No auto-wrap (the last cell of the screen must not scroll it), cursor shown.
constexpr char kModeBytes[] = "\x1b[?7l\x1b[?25h";

constexpr TerminalSize kPageSize{kScreenColumns, kScreenRows};
constexpr uint8_t kBlinkBit = 0x80;

}  // namespace

bool BlinkingShownAt(int64_t sinceStartMs) {
  return (sinceStartMs / kBlinkPhaseMs) % 2 == 0;
}

int MillisecondsToBlinkChange(int64_t sinceStartMs) {
  return static_cast<int>(kBlinkPhaseMs - sinceStartMs % kBlinkPhaseMs);
}

bool HasBlinkingCells(const ScreenModel& screen) {
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column)
      if (screen.At(column, row).attr & kBlinkBit) return true;
  return false;
}

ScreenModel WithBlinkingHidden(const ScreenModel& screen) {
  ScreenModel hidden = screen;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      Cell& cell = hidden.At(column, row);
      if (cell.attr & kBlinkBit)
        cell.attr = static_cast<uint8_t>((cell.attr & 0xF0) | ((cell.attr >> 4) & 0x07));
    }
  }
  return hidden;
}

BrowserConsole::BrowserConsole(BrowserPage& page)
    : page_(page), startMs_(page.MonotonicMs()), lastWaitMs_(startMs_) {}

int BrowserConsole::ReadKey() {
  if (!decoder_.HasKey()) Show();
  // Bytes are taken one at a time, and only while no key is complete: what is
  // typed ahead stays with the page, for this program or one it starts.
  while (!decoder_.HasKey()) {
    if (!TakeByte()) WaitAndShow(-1, true);
  }
  return decoder_.TakeKey();
}

void BrowserConsole::Pause(int milliseconds) {
  Show();
  const int64_t end = page_.MonotonicMs() + std::max(milliseconds, 0);
  for (;;) {
    const int64_t left = end - page_.MonotonicMs();
    if (left <= 0) return;
    WaitAndShow(static_cast<int>(left), false);
  }
}

void BrowserConsole::Refresh() {
  Show();
  if (page_.MonotonicMs() - lastWaitMs_ >= kFrameMs) Wait(0, false);
}

void BrowserConsole::Suspend() {
  Show(true);
}

void BrowserConsole::Resume() {
  renderer_.Invalidate();
  modesSent_ = false;
  Show();
}

void BrowserConsole::Close() {
  Show(true);
}

void BrowserConsole::Show(bool forceVisible) {
  std::string bytes;
  if (!modesSent_) {
    bytes = kModeBytes;
    modesSent_ = true;
  }
  if (forceVisible || BlinkingShownAt(page_.MonotonicMs() - startMs_))
    bytes += renderer_.Frame(screen(), kPageSize);
  else
    bytes += renderer_.Frame(WithBlinkingHidden(screen()), kPageSize);
  bytes.append(static_cast<size_t>(screen().TakeBells()), '\a');
  if (!bytes.empty()) page_.Write(bytes);
}

void BrowserConsole::WaitAndShow(int milliseconds, bool wakeOnKey) {
  int wait = milliseconds;
  if (HasBlinkingCells(screen())) {
    const int toChange = MillisecondsToBlinkChange(page_.MonotonicMs() - startMs_);
    if (wait < 0 || toChange < wait) wait = toChange;
  }
  Wait(wait, wakeOnKey);
  Show();
}

void BrowserConsole::Wait(int milliseconds, bool wakeOnKey) {
  page_.Wait(milliseconds, wakeOnKey);
  lastWaitMs_ = page_.MonotonicMs();
}

bool BrowserConsole::TakeByte() {
  uint8_t byte;
  bool lastOfKey;
  if (!page_.TakeByte(byte, lastOfKey)) return false;
  const int64_t now = page_.MonotonicMs();
  decoder_.Feed(byte, now);
  // The page hands over a key's bytes whole: at their end nothing more belongs to
  // the sequence, so a lone Esc is the key Esc at once.
  if (lastOfKey && decoder_.Pending()) decoder_.Tick(now + decoder_.MillisecondsLeft(now));
  return true;
}

}  // namespace platform
