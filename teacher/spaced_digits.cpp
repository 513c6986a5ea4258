/*
 * Leftwards the cursor is set anew for each character; rightwards it is set once and Put carries
 * it on.
 */
#include "teacher/spaced_digits.h"

#include "platform/console.h"

namespace teacher {

void WriteSpacedDigits(int column, int row, bool leftwards, int delayUnits, std::string_view text) {
  text = text.substr(0, kMaxDigitText);
  platform::ScreenModel& screen = platform::Screen();
  const int count = static_cast<int>(text.size());
  if (!leftwards) screen.MoveCursor(column, row);
  for (int k = 0; k < count; ++k) {
    if (leftwards) {
      const int at = column - kDigitPitch * k;
      // Later characters would stand even further left, so the loop can end: from column 4 they
      // fall on 4, 1 and -2.
      if (at < 1) break;
      screen.MoveCursor(at, row);
      screen.Put(static_cast<uint8_t>(text[count - 1 - k]));
    } else {
      screen.Put(' ');
      screen.Put(' ');
      screen.Put(static_cast<uint8_t>(text[k]));
    }
    if (delayUnits > 0) platform::Pause(delayUnits * kDelayUnitMs);
  }
}

}  // namespace teacher
