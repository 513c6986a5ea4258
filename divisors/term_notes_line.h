// A one-line scratch area: the pupil may note steps before typing the answer.
#pragma once

namespace divisors {

// Reads at column, row (width places): characters from blank to "}" are written over the
// place at the cursor while it is within the line, Backspace blanks the place left of the
// cursor, Left and Right move within the line, Enter ends. The text is not kept.
void ReadNotesLine(int column, int row, int width);

}  // namespace divisors
