// Reading one key press: a plain character, or an extended key (0 and its scan code).
#pragma once

#include "platform/key_codes.h"

namespace kit {

// The console's key codes under the kit's names.
using platform::keys::kBackspace;
using platform::keys::kEnter;
using platform::keys::kEsc;
using platform::keys::kSpace;

constexpr int kScanF1 = platform::scan::kF1;
constexpr int kScanF2 = platform::scan::kF2;
constexpr int kScanHome = platform::scan::kHome;
constexpr int kScanUp = platform::scan::kUp;
constexpr int kScanPageUp = platform::scan::kPageUp;
constexpr int kScanLeft = platform::scan::kLeft;
constexpr int kScanRight = platform::scan::kRight;
constexpr int kScanEnd = platform::scan::kEnd;
constexpr int kScanDown = platform::scan::kDown;
constexpr int kScanPageDown = platform::scan::kPageDown;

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
