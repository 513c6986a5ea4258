// The question before ZORBIX ends, and the screen it leaves behind.
#pragma once

namespace zorbix {

// Asks whether to leave; answer becomes 'J' or 'N'. Other keys, Esc included, are ignored.
void Farewell(char& answer);

// The two parting lines on a cleared screen; they stay visible after the program ends.
void FinalScreen();

}  // namespace zorbix
