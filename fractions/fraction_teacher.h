// The fraction teacher: the four operations on fractions in four modes.
#pragma once

namespace fractions {

// Operator type 1..7 and mode 1 (examples), 2 (own problems), 3 (practice with hints) or
// 4 (practice without hints). Modes 1, 3 and 4 ask the level before each run of problems
// and end with Esc at the level; mode 2 ends when its problems do.
void FractionTeacher(int operatorType, int mode);

}  // namespace fractions
