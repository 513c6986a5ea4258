// Reading one key press: a plain character, or an extended key (0 and its scan code).
#pragma once

namespace kit {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kSpace = 32;

// Scan codes of extended keys.
constexpr int kScanF1 = 59;
constexpr int kScanF2 = 60;
constexpr int kScanHome = 71;
constexpr int kScanUp = 72;
constexpr int kScanPageUp = 73;
constexpr int kScanLeft = 75;
constexpr int kScanRight = 77;
constexpr int kScanEnd = 79;
constexpr int kScanDown = 80;
constexpr int kScanPageDown = 81;

struct KeyPress {
  bool extended = false;  // true: code is the scan code of an extended key
  int code = 0;

  bool Is(int plainCode) const { return !extended && code == plainCode; }
  bool IsScan(int scanCode) const { return extended && code == scanCode; }
  bool IsDigit() const { return !extended && code >= '0' && code <= '9'; }
};

// Blocks for the next key press; an extended key's two codes are read together.
KeyPress ReadKeyPress();

// A plain key upper-cased (a-z only); extended keys as they are.
KeyPress UpperCased(KeyPress key);

}  // namespace kit
