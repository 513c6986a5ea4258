#include "platform/browser_js_page.h"

#include <emscripten.h>

#include "platform/local_time.h"

namespace platform {
namespace {

// clang-format off
EM_JS(void, zorbix_page_write, (const char* bytes, int length), {
  Module.zorbixHost.write(HEAPU8.slice(bytes, bytes + length));
});

// The next byte typed, plus 256 when it ends its key's bytes; -1 when none waits.
EM_JS(int, zorbix_page_take_byte, (), {
  return Module.zorbixHost.takeByte();
});

// Resolves once a byte waits or after milliseconds (-1: no limit).
EM_ASYNC_JS(void, zorbix_page_wait_for_key, (int milliseconds), {
  await Module.zorbixHost.waitForKey(milliseconds);
});
// clang-format on

}  // namespace

void JsPage::Write(const std::string& bytes) {
  zorbix_page_write(bytes.data(), static_cast<int>(bytes.size()));
}

bool JsPage::TakeByte(uint8_t& byte, bool& lastOfKey) {
  const int taken = zorbix_page_take_byte();
  if (taken < 0) return false;
  byte = static_cast<uint8_t>(taken & 0xFF);
  lastOfKey = (taken & 0x100) != 0;
  return true;
}

void JsPage::Wait(int milliseconds, bool wakeOnKey) {
  if (wakeOnKey)
    zorbix_page_wait_for_key(milliseconds);
  else if (milliseconds >= 0)
    emscripten_sleep(static_cast<unsigned>(milliseconds));
}

int64_t JsPage::MonotonicMs() {
  return static_cast<int64_t>(emscripten_get_now());
}

TimeOfDay JsPage::Now() {
  return LocalTimeOfDay();
}

}  // namespace platform
