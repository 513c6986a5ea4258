// The multiplication teacher: written multiplication in three schema types, in the four
// teacher modes.
#pragma once

namespace teacher {

// Runs the teacher in mode 1..4 until the pupil leaves it with Esc.
void MultiplicationTeacher(int mode);

}  // namespace teacher
