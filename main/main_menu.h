// ZORBIX's main menu with its nine areas.
#pragma once

namespace zorbix {

// Draws the main menu with item marked and lets the user choose; returns the chosen item
// 1..9, or kit::kMenuEscaped.
int MainMenu(int marked);

}  // namespace zorbix
