// The equation trainer: timed series of equations with fractions in which one of the
// three fractions is the sought X.
#pragma once

namespace fractions {

// Series after series for operator type 1..7 until Esc; returns to the operator menu.
void EquationTrainer(int operatorType);

}  // namespace fractions
