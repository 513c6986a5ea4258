// Numbered menus with a moving marker.
#pragma once

namespace kit {

// Inside a menu panel: "[i]" at column 8 and "───>" at column 14 of row firstRow + 2i
// for i = 1..count, in the two attributes; the current attribute is kept.
void MenuNumbers(int count, int firstRow, int numberAttr, int arrowAttr);

// What MenuChoice returns when the user leaves with Esc.
constexpr int kMenuEscaped = 0;

// Lets the user choose one of count items (screen rows firstRow, firstRow + 2, ...) whose
// arrows start at screen column column: items 1..9 by digit at once, any item by Up/Down
// (wrapping) and Enter. marked is the item to mark first (out of 1..count: item 1).
// Returns the chosen item 1..count, or kMenuEscaped.
int MenuChoice(int column, int firstRow, int count, int background, int arrowColour, int marked);

}  // namespace kit
