// Turns the bytes a terminal sends into key codes: a plain character, or 0
// followed by the scan code of an extended key. Mouse reports and unknown
// sequences give no keys. Pure: the caller feeds bytes with the time they
// arrived and tells it when time has passed.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "platform/key_codes.h"

namespace platform {

// The longest wait for the rest of a sequence that a setting may ask for.
constexpr int kLongestEscWaitMs = 10000;

// The Esc wait of the conventional ESCDELAY setting (milliseconds, 0 to
// kLongestEscWaitMs); the default for no setting or one that is no such number.
int EscWaitFromSetting(const char* escDelay);

class KeyDecoder {
 public:
  // How long a lone Esc waits for the rest of a sequence, unless told otherwise.
  static constexpr int kEscWaitMs = 40;

  explicit KeyDecoder(int escWaitMs = kEscWaitMs) : escWaitMs_(escWaitMs) {}

  void Feed(uint8_t byte, int64_t nowMs);
  void Feed(std::string_view bytes, int64_t nowMs);
  // Time has passed without a byte: an Esc whose wait has run out becomes the
  // key Esc, any other unfinished sequence is dropped.
  void Tick(int64_t nowMs);

  bool HasKey() const { return !keys_.empty(); }
  int TakeKey();
  // True while the bytes of an unfinished sequence wait for the rest.
  bool Pending() const { return state_ != State::kGround; }
  // Time until Tick finishes the unfinished sequence (0 when it is due).
  int64_t MillisecondsLeft(int64_t nowMs) const;

 private:
  enum class State { kGround, kEscape, kCsi, kSs3, kLinuxFunction, kMouseReport, kUtf8 };

  void Decode(uint8_t byte);
  void DecodeGround(uint8_t byte);
  void FinishCsi(uint8_t finalByte);
  void FinishSs3(uint8_t finalByte);
  void FinishUtf8();
  void Extended(int scanCode);
  void Plain(int code) { keys_.push_back(code); }
  // Drops the unfinished sequence and decodes the byte that broke it afresh.
  void Abandon(uint8_t byte);

  int escWaitMs_;
  std::deque<int> keys_;
  State state_ = State::kGround;
  std::string params_;  // parameter bytes of a CSI or SS3 sequence
  char32_t codePoint_ = 0;
  int utf8BytesLeft_ = 0;
  int mouseBytesLeft_ = 0;
  int64_t lastByteMs_ = 0;
};

}  // namespace platform
