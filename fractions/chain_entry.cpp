/*
 * Reads the key that continues or ends a chain of fractions, and writes the status lines that go
 * with the pupil's entry and working.
 */
#include "fractions/chain_entry.h"

#include "kit/colours.h"
#include "kit/keys.h"
#include "kit/prompts.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "platform/console.h"

namespace fractions {

char ReadChainKey(int row, int column, bool escAllowed) {
  {
    // The inner block ends this object's life before the cursor moves and the key is echoed.
    const kit::AttributeScope keep;
    kit::Write(kit::InlineAttr(kit::kWhiteAttr));
    kit::StatusLine("Eingabe:  [+] [-] [*] [:]  oder  [=]           Ende = [<┘]");
  }
  platform::Screen().MoveCursor(column, row);
  for (;;) {
    const kit::KeyPress key = kit::ReadKeyPress();
    // Extended keys are dropped before their code could be compared with an accepted character.
    if (key.extended) continue;
    // These keys return without an echo; Esc is ignored unless the caller allows it.
    if (key.Is(kit::kEnter) || (escAllowed && key.Is(kit::kEsc)))
      return static_cast<char>(key.code);
    for (const char accepted : {'+', '-', '*', ':', '='}) {
      if (key.Is(accepted)) {
        kit::Write(kit::InlineAt(column, row), accepted);
        return accepted;
      }
    }
  }
}

void WriteWorkingStatus() {
  const kit::AttributeScope keep;
  kit::Write(kit::InlineAttr(kit::kWhiteAttr));
  kit::StatusLine("");
  kit::Write(kit::InlineAt(1, 25), "Bitte   r e c h n e n  . . .  ");
  kit::WriteGlyph(25);
  kit::Write(" ");
  kit::WriteGlyph(24);
  kit::Write("  [<┘]");
}

}  // namespace fractions
