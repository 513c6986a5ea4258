// The written trainings: timed series of column additions, subtractions and
// multiplications, as many as fit the work area, each result typed from the units place
// leftwards and marked per digit; and of long divisions, the quotient typed digit by digit.
#pragma once

#include <string_view>

#include "kit/training_series.h"
#include "teacher/division.h"
#include "teacher/multiplication.h"
#include "teacher/problems.h"

namespace arithmetic {

// A wrong sum costs 2 points a mismatch, at most digits.
int AdditionCost(int mismatches, int digits);
// Each subtraction digit is worth weight points: a wrong difference costs
// 3 * weight * mismatches / 2 points, at most weight * digits.
int SubtractionWeight(int subtrahends);
int SubtractionCost(int mismatches, int weight, int digits);

// Seconds granted per point.
double AdditionAllowance(int summands);
constexpr double kSubtractionAllowance = 5.0;

// Writes the problem with its highest summand place at column and its first summand on
// row, reads the sum and marks it: " Richtig ", or " f " beside the entry and the sum in
// brackets under it, units under units. Worth digits points.
kit::Points AskAdditionProblem(const teacher::AdditionProblem& problem, int column, int row,
                               int digits);
// Writes the minuend with its units at unitsColumn of row and the subtrahends under it,
// reads the difference and marks it: "Richtig", or " f " beside the entry and the
// difference under it. Worth weight * digits points.
kit::Points AskSubtractionProblem(const teacher::SubtractionProblem& problem, int unitsColumn,
                                  int row, int digits);

// The worked sums of the addition training's choice screen; leaves the whole screen as
// the window.
void AdditionTrainingExamplesBox();

// Schema types 1..4 of the multiplication: type 4 lays out like type 3 with the
// multiplier written first.
constexpr int kMultiplicationTypes = 4;
// A multiplication's errors: one for each wrong partial product and one for each mismatch
// of the product, at most places (the product's), so a problem never costs more than it
// is worth.
int MultiplicationErrors(int wrongPartials, int productMismatches, int places);
// Seconds granted per point.
double MultiplicationAllowance(int multiplierDigits);
// Writes the factors on row - 1 from column and the rule on row, reads the partial products
// (a multiplier of two digits or more) and the product and marks them. Worth a + b points.
kit::Points AskMultiplicationProblem(const teacher::MultiplicationProblem& problem, int type,
                                     int column, int row);

// A long division's points out of 2 a quotient digit: a right quotient loses one for each
// keystroke beyond one a digit, a wrong one two for each wrong digit and one for each
// surplus keystroke; never below 0.
kit::Points DivisionPoints(std::string_view typed, std::string_view quotient, int keystrokes);
// Seconds granted per point.
double DivisionAllowance(int divisorDigits);
// Writes "dividend  :  divisor = " from column on row and reads the quotient digit by digit,
// each digit's product written under the dividend, each step's difference and
// brought-down digit typed (not judged); marks the quotient. The quotient places stand
// where a dividend of dividendPlaces digits puts them.
kit::Points AskDivisionProblem(const teacher::DivisionProblem& problem, int dividendPlaces,
                               int column, int row);

// From the written-arithmetic menu; each returns when the pupil leaves with Esc.
void WrittenAdditionTraining();
void WrittenSubtractionTraining();
void WrittenMultiplicationTraining();
void WrittenDivisionTraining();

}  // namespace arithmetic
