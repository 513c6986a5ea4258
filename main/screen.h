// Whole-screen helpers of the main program.
#pragma once

namespace zorbix {

// Full screen as window, cleared in light grey on black.
void ClearScreen();

}  // namespace zorbix
