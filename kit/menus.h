// Numbered menus with a moving marker.
#pragma once

namespace kit {

// Inside a menu panel: "[i]" at column 8 and "───>" at column 14 of row firstRow + 2i
// for i = 1..count, in the two attributes; the current attribute is kept.
void MenuNumbers(int count, int firstRow, int numberAttr, int arrowAttr);

// Lets the user choose one of count items (screen rows firstRow, firstRow + 2, ...) whose
// arrows start at screen column column: by digit at once, or by Up/Down (wrapping) and
// Enter. choice holds the item to mark first ('1'...; anything else marks item 1) and
// returns the chosen item's character or Esc (27).
void MenuChoice(int column, int firstRow, int count, int background, int arrowColour, char& choice);

}  // namespace kit
