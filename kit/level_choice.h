// The difficulty level of a training series.
#pragma once

namespace kit {

// "Schwierigkeitsstufe (1..3):" at (3, 4); returns 1, 2 or 3, or 0 for Esc.
int ChooseLevel();

// A setting chosen by one key: waits at column, row of the screen for a digit from lowest
// to highest or Esc, ignoring every other key; the digit is echoed there in the current
// attribute. Returns the digit, or Esc (27).
char WaitForSettingKey(int column, int row, char lowest, char highest);

}  // namespace kit
