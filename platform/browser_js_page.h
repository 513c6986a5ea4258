// The page's terminal through the page script (web/zorbix_page.js): every module
// of the suite gets the page's host object as Module.zorbixHost.
#pragma once

#include "platform/browser_page.h"

namespace platform {

class JsPage : public BrowserPage {
 public:
  void Write(const std::string& bytes) override;
  bool TakeByte(uint8_t& byte, bool& lastOfKey) override;
  void Wait(int milliseconds, bool wakeOnKey) override;
  int64_t MonotonicMs() override;
  TimeOfDay Now() override;
};

}  // namespace platform
