// The 16 text colours and the attribute byte made from them.
#pragma once

#include <cstdint>

namespace kit {

enum Colour : uint8_t {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kLightGrey = 7,
  kDarkGrey = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kYellow = 14,
  kWhite = 15,
};

constexpr uint8_t kBlinkBit = 128;
// The intensity bit of a foreground: kBlue | kBrightBit == kLightBlue.
constexpr uint8_t kBrightBit = 8;

// background * 16 + foreground, plus 128 when blinking; a background takes 0..7.
constexpr uint8_t Attr(Colour foreground, Colour background = kBlack, bool blink = false) {
  return static_cast<uint8_t>((background % 8) * 16 + foreground + (blink ? kBlinkBit : 0));
}

// The suite's standing attributes.
constexpr uint8_t kNormalAttr = Attr(kLightGrey, kBlack);        // 7
constexpr uint8_t kReverseAttr = Attr(kBlack, kLightGrey);       // 112
constexpr uint8_t kWhiteAttr = Attr(kWhite, kBlack);             // 15, prompts
constexpr uint8_t kFrameAttr = Attr(kCyan, kBlack);              // 3
constexpr uint8_t kTaskBarAttr = Attr(kYellow, kBlue);           // 30
constexpr uint8_t kWrongAnswerAttr = Attr(kRed, kLightGrey);     // 116
constexpr uint8_t kRefusalAttr = Attr(kLightRed, kBlack, true);  // 140
constexpr uint8_t kExampleAttr = Attr(kWhite, kCyan);            // 63

}  // namespace kit
