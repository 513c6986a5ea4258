// The web page's terminal as the browser back end sees it: bytes out, key bytes
// in, the clock and waiting. The page hands over the bytes of one key at once, and
// keeps what is typed until it is taken, for this program or one it starts.
#pragma once

#include <cstdint>
#include <string>

#include "platform/console.h"

namespace platform {

class BrowserPage {
 public:
  virtual ~BrowserPage() = default;

  // Shows the bytes on the page's terminal.
  virtual void Write(const std::string& bytes) = 0;
  // Takes the next byte typed, when one waits; lastOfKey tells that it ends the
  // bytes of its key.
  virtual bool TakeByte(uint8_t& byte, bool& lastOfKey) = 0;
  // Waits up to milliseconds (-1: no limit); with wakeOnKey a byte typed ends
  // the wait early.
  virtual void Wait(int milliseconds, bool wakeOnKey) = 0;
  // A clock that only moves forward, in milliseconds.
  virtual int64_t MonotonicMs() = 0;
  virtual TimeOfDay Now() = 0;
};

}  // namespace platform
