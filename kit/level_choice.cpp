/*
 * Asks for a setting by a single key: ChooseLevel draws the prompt, then WaitForSettingKey loops
 * until a digit in range or Esc arrives.
 */
#include "kit/level_choice.h"

#include "kit/colours.h"
#include "kit/keys.h"
#include "kit/prompts.h"
#include "kit/write.h"
#include "platform/console.h"

namespace kit {

int ChooseLevel(const LevelPrompt& prompt) {
  Write(InlineAttr(kWhiteAttr), InlineAt(3, 4), prompt.label);
  StatusLine(prompt.status);
  // Set before waiting, because the digit is echoed in whatever attribute is current.
  Write(InlineColour(kLightCyan));
  const char level = WaitForSettingKey(prompt.keyColumn, 4, '1', '3');
  return level == kEsc ? 0 : level - '0';
}

char WaitForSettingKey(int column, int row, char lowest, char highest) {
  platform::Screen().MoveCursor(column, row);
  for (;;) {
    KeyPress key = ReadKeyPress();
    if (key.Is(kEsc)) return kEsc;
    if (key.IsDigit() && key.code >= lowest && key.code <= highest) {
      Write(InlineAt(column, row), static_cast<char>(key.code));
      return static_cast<char>(key.code);
    }
  }
}

}  // namespace kit
