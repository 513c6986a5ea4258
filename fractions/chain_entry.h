// The free chain of fractions that the teacher's practice II and the equation trainer let
// the pupil write: after each fraction an operator, "=" or Enter for the end.
#pragma once

namespace fractions {

// "Eingabe:  [+] [-] [*] [:]  oder  [=]           Ende = [<┘]" on the status line, then
// waits at column, row for "+", "-", "*", ":", "=", Enter or, where allowed, Esc, and
// echoes the first five there. Returns the key.
char ReadChainKey(int row, int column, bool escAllowed);

// The status line of the equation trainer while the pupil works:
// "Bitte   r e c h n e n  . . .  ↓ ↑  [<┘]".
void WriteWorkingStatus();

}  // namespace fractions
