// ZORBIX from its start to its end.
#pragma once

namespace zorbix {

// Greeting, main menu until Esc, farewell; "N" starts again at the greeting, "J" leaves
// the final screen and returns.
void ProgramFlow();

}  // namespace zorbix
