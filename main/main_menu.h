// ZORBIX's main menu with its nine areas.
#pragma once

namespace zorbix {

// Draws the main menu and lets the user choose; choice holds the item to mark first and
// returns the chosen item ('1'..'9') or Esc (27).
void MainMenu(char& choice);

}  // namespace zorbix
