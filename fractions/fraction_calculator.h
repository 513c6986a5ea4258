// The fraction calculator "B R U C H R E C H E N - A U T O M A T": two fractions with
// terms of up to nine characters and an operator, the exact result and its reduced form,
// or its real value with "Überlauf !!!"; the pupil may go on calculating with the result.
#pragma once

#include "fractions/calculator_arithmetic.h"

namespace fractions {

// Returns to the fractions main menu on Esc after a result.
void FractionCalculator();

// Reads numerator and denominator (not 0) in the column of an operand (12 or 32),
// moves the sign to the numerator and shows the reduced form when there is one.
void ReadCalculatorOperand(int column, CalculatorFraction& operand);

// Shows fraction in column (12 or 52): its terms and, reduced in place, the reduced form;
// an overflow as its real value and "Überlauf !!!".
void ShowCalculatorResult(int column, CalculatorFraction& fraction);

}  // namespace fractions
