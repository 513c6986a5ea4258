// The multiplication teacher: written multiplication in three schema types, in the four
// teacher modes.
#pragma once

namespace teacher {

// Runs the teacher in mode 1..4 until the pupil leaves it with Esc.
void MultiplicationTeacher(int mode);

// The settings row of the choice screen: "Stellen Multiplikand 2..5:", "Multiplikator
// 1..4:" and "Typ:" with a key each (the schema types 1..types), echoed in light cyan.
// False when the pupil leaves with Esc; the values are then left as they were.
bool AskMultiplicationSettings(int types, int& a, int& b, int& type);

}  // namespace teacher
