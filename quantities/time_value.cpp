#include "quantities/time_value.h"

#include "kit/keys.h"
#include "kit/number_format.h"
#include "kit/write.h"
#include "platform/console.h"

namespace quantities {
namespace {

constexpr int kTypedDigits = 4;

// Screen column of typed digit index 0..3 (and 4: after the last) in a field at column:
// the field opens with a blank, and HH and MM are parted by the separator.
int DigitColumn(int column, int index) {
  return column + 1 + index + (index >= 2 ? 1 : 0);
}

}  // namespace

std::string TimeValueText(int minutes) {
  const int m = minutes % 60;
  return kit::Num(minutes / 60, 2) + (m < 10 ? ".0" : ".") + std::to_string(m);
}

void ShowTimeValue(int column, int row, bool isClockTime, int minutes) {
  kit::Write(kit::InlineAt(column, row), TimeValueText(minutes));
  if (isClockTime) {
    kit::Write("  Uhr ");
  } else {
    kit::Write("  h ", kit::InlineAt(column + 2, row), ':');
  }
}

int ReadTimeValue(int column, int row, bool isClockTime) {
  kit::Write(kit::InlineAt(column, row), kit::InlineReverse(), isClockTime ? " --.-- " : " --:-- ");
  int digits[kTypedDigits] = {};
  int typed = 0;
  platform::Screen().MoveCursor(DigitColumn(column, 0), row);
  for (;;) {
    const kit::KeyPress key = kit::ReadKeyPress();
    if (key.Is(kit::kEnter) && typed == kTypedDigits) break;
    if (key.IsDigit() && typed < kTypedDigits) {
      digits[typed] = key.code - '0';
      kit::Write(static_cast<char>(key.code));
      ++typed;
    } else if (key.Is(kit::kBackspace) && typed > 0) {
      --typed;
      kit::Write(kit::InlineAt(DigitColumn(column, typed), row), '-');
    } else {
      continue;
    }
    platform::Screen().MoveCursor(DigitColumn(column, typed), row);
  }
  kit::Write(kit::InlineNormal());
  return (digits[0] * 10 + digits[1]) * 60 + digits[2] * 10 + digits[3];
}

}  // namespace quantities
