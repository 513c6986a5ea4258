// The question before ZORBIX ends, and the screen it leaves behind.
#pragma once

namespace zorbix {

// Asks whether to leave; returns 'J' or 'N'. Other keys, Esc included, are ignored.
char Farewell();

// The two parting lines on a cleared screen; they stay visible after the program ends.
void FinalScreen();

}  // namespace zorbix
