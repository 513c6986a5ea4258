#include "kit/level_choice.h"

#include "kit/keys.h"
#include "kit/prompts.h"
#include "kit/write.h"
#include "platform/console.h"

namespace kit {

int ChooseLevel() {
  Write(InlineAttr(15), InlineAt(3, 4), "Schwierigkeitsstufe (1..3):");
  StatusLine("B i t t e   w ä h l e n  . . .");
  platform::Screen().MoveCursor(31, 4);
  for (;;) {
    KeyPress key = ReadKeyPress();
    if (key.Is(kEsc)) return 0;
    if (!key.extended && key.code >= '1' && key.code <= '3') {
      Write(InlineAt(31, 4), InlineColor(11), static_cast<char>(key.code));
      return key.code - '0';
    }
  }
}

}  // namespace kit
