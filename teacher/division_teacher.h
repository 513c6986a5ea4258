// The division teacher: long division by a divisor of 1 to 4 digits, step by step, in the
// four teacher modes.
#pragma once

namespace teacher {

// Runs the teacher in mode 1..4 until the pupil leaves it with Esc.
void DivisionTeacher(int mode);

}  // namespace teacher
