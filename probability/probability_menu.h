// The probability program: its main menu until Esc.
#pragma once

namespace probability {

// Runs the main menu (lesson text, wheel of fortune, game booth, Galton board,
// lotto) until Esc; the highlight returns to the item chosen last.
void ProbabilityProgram();

}  // namespace probability
