// The addition teacher: written addition of 2 to 9 summands of 2 to 8 places in the four
// teacher modes.
#pragma once

namespace teacher {

// Runs the teacher in mode 1..4 until the pupil leaves it with Esc.
void AdditionTeacher(int mode);

}  // namespace teacher
