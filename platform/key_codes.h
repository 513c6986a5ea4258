// The key codes every console hands out: a plain character, or kExtendedKey followed by
// the scan code of an extended key.
#pragma once

namespace platform {

namespace keys {
constexpr int kExtendedKey = 0;
constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kSpace = 32;
}  // namespace keys

// Scan codes of the extended keys.
namespace scan {
constexpr int kF1 = 59;
constexpr int kF2 = 60;
constexpr int kHome = 71;
constexpr int kUp = 72;
constexpr int kPageUp = 73;
constexpr int kLeft = 75;
constexpr int kRight = 77;
constexpr int kEnd = 79;
constexpr int kDown = 80;
constexpr int kPageDown = 81;
// Keys the suite does not act on; they still count where any key will do.
constexpr int kShiftTab = 15;
constexpr int kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65, kF8 = 66, kF9 = 67, kF10 = 68;
constexpr int kInsert = 82, kDelete = 83;
constexpr int kF11 = 133, kF12 = 134;
}  // namespace scan

}  // namespace platform
