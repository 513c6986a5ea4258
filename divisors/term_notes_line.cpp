/*
 * Runs a small overwrite editor on one screen row: the loop sets the cursor, reads a key and acts
 * on it until Enter, with place as the sole state.
 */
#include "divisors/term_notes_line.h"

#include "kit/keys.h"
#include "kit/write.h"
#include "platform/console.h"

namespace divisors {

void ReadNotesLine(int column, int row, int width) {
  constexpr int kFirstNoteChar = ' ', kLastNoteChar = '}';
  // At width the cursor stands just past the last place: typing is refused there, but Backspace
  // still reaches the last character.
  int place = 0;  // 0 .. width: the cursor's offset in the line
  for (;;) {
    platform::Screen().MoveCursor(column + place, row);
    const kit::KeyPress key = kit::ReadKeyPress();
    if (key.Is(kit::kEnter)) return;
    if (key.IsScan(kit::kScanLeft) && place > 0) {
      --place;
    } else if (key.IsScan(kit::kScanRight) && place < width) {
      ++place;
    } else if (key.Is(kit::kBackspace) && place > 0) {
      --place;
      kit::Write(kit::InlineAt(column + place, row), ' ');
    } else if (!key.extended && key.code >= kFirstNoteChar && key.code <= kLastNoteChar &&
               place < width) {
      kit::Write(kit::InlineAt(column + place, row), static_cast<char>(key.code));
      ++place;
    }
  }
}

}  // namespace divisors
