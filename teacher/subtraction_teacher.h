// The subtraction teacher: written subtraction of 1 to 8 subtrahends by adding up, in the
// four teacher modes.
#pragma once

namespace teacher {

// Runs the teacher in mode 1..4 until the pupil leaves it with Esc.
void SubtractionTeacher(int mode);

}  // namespace teacher
