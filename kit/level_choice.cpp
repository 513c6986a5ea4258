#include "kit/level_choice.h"

#include "kit/keys.h"
#include "kit/prompts.h"
#include "kit/write.h"
#include "platform/console.h"

namespace kit {

int ChooseLevel() {
  Write(InlineAttr(15), InlineAt(3, 4), "Schwierigkeitsstufe (1..3):");
  StatusLine("B i t t e   w ä h l e n  . . .");
  Write(InlineColor(11));
  const char level = WaitForSettingKey(31, 4, '1', '3');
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
