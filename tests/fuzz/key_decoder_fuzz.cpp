// Fuzz target of the key decoder: any bytes, arriving at any pace, give only known key
// codes, and once the Esc wait has passed no sequence is left waiting.
// The input: the first byte is the Esc wait in milliseconds; then every byte is fed,
// except that 0xFF followed by n > 0 lets n milliseconds pass (0xFF 0x00 feeds 0xFF,
// as does a last 0xFF).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/key_codes.h"
#include "platform/key_decoder.h"

namespace {

constexpr uint8_t kPauseMark = 0xFF;

bool IsKnownScanCode(int code) {
  using namespace platform::scan;
  for (int known :
       {kF1, kF2, kHome, kUp, kPageUp, kLeft, kRight, kEnd,    kDown,   kPageDown, kShiftTab, kF3,
        kF4, kF5, kF6,   kF7, kF8,     kF9,   kF10,   kInsert, kDelete, kF11,      kF12})
    if (code == known) return true;
  return false;
}

// A plain key is a code page 437 code; line feed arrives as Enter, DEL as Backspace.
bool IsKnownPlainCode(int code) {
  return code >= 1 && code <= 255 && code != 10 && code != 127;
}

void TakeKeys(platform::KeyDecoder& decoder) {
  while (decoder.HasKey()) {
    const int code = decoder.TakeKey();
    if (code == platform::keys::kExtendedKey) {
      if (!decoder.HasKey() || !IsKnownScanCode(decoder.TakeKey())) std::abort();
    } else if (!IsKnownPlainCode(code)) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int escWaitMs = data[0];
  platform::KeyDecoder decoder(escWaitMs);
  int64_t now = 0;
  for (size_t i = 1; i < size; ++i) {
    const bool marked = data[i] == kPauseMark && i + 1 < size;
    if (marked && data[i + 1] != 0) {
      now += data[++i];
      decoder.Tick(now);
    } else {
      if (marked) ++i;  // 0xFF 0x00
      decoder.Feed(data[i], now);
    }
    if (decoder.Pending() &&
        (decoder.MillisecondsLeft(now) < 0 || decoder.MillisecondsLeft(now) > escWaitMs))
      std::abort();
    TakeKeys(decoder);
  }
  decoder.Tick(now + escWaitMs);
  if (decoder.Pending()) std::abort();
  TakeKeys(decoder);
  return 0;
}
