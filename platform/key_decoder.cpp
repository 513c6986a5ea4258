#include "platform/key_decoder.h"

#include <cstdlib>
#include <string>

#include "platform/cp437.h"

namespace platform {
namespace {

// An old-style mouse report: ESC [ M and three bytes (button, column, row).
constexpr int kMouseReportBytes = 3;

constexpr size_t kMaxParams = 16;  // a sequence with more parameter bytes is unknown

bool IsParameterOrIntermediate(uint8_t b) {
  return b >= 0x20 && b <= 0x3F;
}
bool IsFinal(uint8_t b) {
  return b >= 0x40 && b <= 0x7E;
}

// Scan code of a cursor or function key named by the final letter of a CSI or
// SS3 sequence, or 0.
int ScanCodeOfLetter(uint8_t letter) {
  switch (letter) {
    case 'A':
    case 'a':  // rxvt with Shift or Ctrl
      return scan::kUp;
    case 'B':
    case 'b':
      return scan::kDown;
    case 'C':
    case 'c':
      return scan::kRight;
    case 'D':
    case 'd':
      return scan::kLeft;
    case 'H':
      return scan::kHome;
    case 'F':
      return scan::kEnd;
    case 'P':
      return scan::kF1;
    case 'Q':
      return scan::kF2;
    case 'R':
      return scan::kF3;
    case 'S':
      return scan::kF4;
    case 'Z':
      return scan::kShiftTab;
    default:
      return 0;
  }
}

// Scan code of a VT-style "CSI n ~" key (rxvt ends the modified forms in ^, $ or @), or 0.
int ScanCodeOfNumber(int number) {
  switch (number) {
    case 1:
    case 7:
      return scan::kHome;
    case 4:
    case 8:
      return scan::kEnd;
    case 5:
      return scan::kPageUp;
    case 6:
      return scan::kPageDown;
    case 11:
      return scan::kF1;
    case 12:
      return scan::kF2;
    case 2:
      return scan::kInsert;
    case 3:
      return scan::kDelete;
    case 13:
      return scan::kF3;
    case 14:
      return scan::kF4;
    case 15:
      return scan::kF5;
    case 17:
      return scan::kF6;
    case 18:
      return scan::kF7;
    case 19:
      return scan::kF8;
    case 20:
      return scan::kF9;
    case 21:
      return scan::kF10;
    case 23:
      return scan::kF11;
    case 24:
      return scan::kF12;
    default:
      return 0;
  }
}

// The character of a keypad key in application mode (SS3 j..y, SS3 M), or 0.
int KeypadCharacter(uint8_t b) {
  if (b >= 'p' && b <= 'y') return '0' + (b - 'p');
  switch (b) {
    case 'M':
      return keys::kEnter;
    case 'j':
      return '*';
    case 'k':
      return '+';
    case 'l':
      return ',';
    case 'm':
      return '-';
    case 'n':
      return '.';
    case 'o':
      return '/';
    default:
      return 0;
  }
}

// The key number of "CSI n ~" parameters: the number before the first ";" (modifiers follow
// it), or 0 when there is none or it is larger than any key number.
int KeyNumber(const std::string& params) {
  constexpr int kLargestKeyNumber = 99;
  int number = 0;
  for (char c : params) {
    if (c == ';') break;
    number = number * 10 + (c - '0');
    if (number > kLargestKeyNumber) return 0;
  }
  return number;
}

// True when the parameters are a few plain numbers (no private marker such as ? or <).
bool PlainParameters(const std::string& params) {
  if (params.size() > kMaxParams) return false;
  for (char c : params)
    if (!((c >= '0' && c <= '9') || c == ';')) return false;
  return true;
}

}  // namespace

int EscWaitFromSetting(const char* escDelay) {
  if (escDelay == nullptr || *escDelay == '\0') return KeyDecoder::kEscWaitMs;
  int value = 0;
  for (const char* c = escDelay; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return KeyDecoder::kEscWaitMs;
    value = value * 10 + (*c - '0');
    if (value > kLongestEscWaitMs) return KeyDecoder::kEscWaitMs;
  }
  return value;
}

void KeyDecoder::Feed(uint8_t byte, int64_t nowMs) {
  Tick(nowMs);
  lastByteMs_ = nowMs;
  Decode(byte);
}

void KeyDecoder::Feed(std::string_view bytes, int64_t nowMs) {
  for (char c : bytes) Feed(static_cast<uint8_t>(c), nowMs);
}

void KeyDecoder::Tick(int64_t nowMs) {
  if (!Pending() || nowMs - lastByteMs_ < escWaitMs_) return;
  if (state_ == State::kEscape) Plain(keys::kEsc);
  state_ = State::kGround;
}

int KeyDecoder::TakeKey() {
  if (keys_.empty()) std::abort();  // HasKey() first: a programming error
  int code = keys_.front();
  keys_.pop_front();
  return code;
}

int64_t KeyDecoder::MillisecondsLeft(int64_t nowMs) const {
  int64_t left = lastByteMs_ + escWaitMs_ - nowMs;
  return left > 0 ? left : 0;
}

void KeyDecoder::Decode(uint8_t b) {
  switch (state_) {
    case State::kGround:
      DecodeGround(b);
      return;
    case State::kEscape:
      if (b == '[') {
        params_.clear();
        state_ = State::kCsi;
      } else if (b == 'O') {
        params_.clear();
        state_ = State::kSs3;
      } else {
        // Not a sequence: the Esc key, then the next key typed ahead.
        Plain(keys::kEsc);
        state_ = State::kGround;
        DecodeGround(b);
      }
      return;
    case State::kCsi:
      if (params_.empty() && b == '[') {
        state_ = State::kLinuxFunction;
      } else if (IsParameterOrIntermediate(b)) {
        if (params_.size() <= kMaxParams) params_.push_back(static_cast<char>(b));
      } else if (b == 'M' && params_.empty()) {
        state_ = State::kMouseReport;
        mouseBytesLeft_ = kMouseReportBytes;
      } else if (IsFinal(b)) {
        state_ = State::kGround;
        FinishCsi(b);
      } else {
        Abandon(b);
      }
      return;
    case State::kSs3:
      if (IsParameterOrIntermediate(b)) {
        if (params_.size() <= kMaxParams) params_.push_back(static_cast<char>(b));
      } else if (IsFinal(b)) {
        state_ = State::kGround;
        FinishSs3(b);
      } else {
        Abandon(b);
      }
      return;
    case State::kLinuxFunction:
      if (IsFinal(b)) {
        state_ = State::kGround;
        if (b >= 'A' && b <= 'E') {
          constexpr int kLinuxFunctionKeys[] = {scan::kF1, scan::kF2, scan::kF3, scan::kF4,
                                                scan::kF5};
          Extended(kLinuxFunctionKeys[b - 'A']);
        }
      } else {
        Abandon(b);
      }
      return;
    case State::kMouseReport:
      // Its bytes are no keys, whatever they are.
      if (--mouseBytesLeft_ == 0) state_ = State::kGround;
      return;
    case State::kUtf8:
      if ((b & 0xC0) != 0x80) {
        Abandon(b);
        return;
      }
      codePoint_ = (codePoint_ << 6) | (b & 0x3F);
      if (--utf8BytesLeft_ == 0) {
        state_ = State::kGround;
        FinishUtf8();
      }
      return;
  }
}

void KeyDecoder::DecodeGround(uint8_t b) {
  if (b == keys::kEsc) {
    state_ = State::kEscape;
  } else if (b == keys::kExtendedKey) {
    // Ctrl-Space: dropped, a lone 0 would announce an extended key.
  } else if (b == 127 || b == 8) {
    Plain(keys::kBackspace);
  } else if (b == 10 || b == 13) {
    Plain(keys::kEnter);
  } else if (b < 0x80) {
    Plain(b);
  } else if (b >= 0xC2 && b <= 0xF4) {
    utf8BytesLeft_ = b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    codePoint_ = b & (0x3F >> utf8BytesLeft_);
    state_ = State::kUtf8;
  }
  // Any other byte cannot start a character and is dropped.
}

void KeyDecoder::FinishCsi(uint8_t finalByte) {
  if (!PlainParameters(params_)) return;
  if (int scanCode = ScanCodeOfLetter(finalByte)) {
    Extended(scanCode);
  } else if (finalByte == '~' || finalByte == '^' || finalByte == '$' || finalByte == '@') {
    // The key number stands before any modifier: "5;5~" is Pg Up with Ctrl.
    if (int scanCode = ScanCodeOfNumber(KeyNumber(params_))) Extended(scanCode);
  }
}

void KeyDecoder::FinishSs3(uint8_t finalByte) {
  if (!PlainParameters(params_)) return;
  if (int scanCode = ScanCodeOfLetter(finalByte))
    Extended(scanCode);
  else if (int code = KeypadCharacter(finalByte))
    Plain(code);
}

void KeyDecoder::FinishUtf8() {
  uint8_t code;
  // Characters whose cell code is a control code would act as control keys.
  if (codePoint_ >= 0x80 && Cp437CodeOf(codePoint_, code) && code >= 32 && code != 127) Plain(code);
}

void KeyDecoder::Extended(int scanCode) {
  keys_.push_back(0);
  keys_.push_back(scanCode);
}

void KeyDecoder::Abandon(uint8_t b) {
  state_ = State::kGround;
  DecodeGround(b);
}

}  // namespace platform
