// The division teacher: long division by a divisor of 1 to 4 digits, step by step, in the
// four teacher modes.
#pragma once

namespace teacher {

// Runs the teacher in mode 1..4 until the pupil leaves it with Esc.
void DivisionTeacher(int mode);

// The settings row of the choice screen: "Stellen Divisor (1..4):" with its key, then
// "Dividend (d+2..largest):" with the dividend digits (at most 8), echoed in light cyan.
// False when the pupil leaves with Esc; the values are then left as they were.
bool AskDivisionSettings(int& divisorDigits, int& dividendDigits);

}  // namespace teacher
