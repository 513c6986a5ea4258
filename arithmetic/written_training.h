// The written addition and subtraction trainings: timed series of as many column problems
// as fit the work area, each result typed from the units place leftwards and marked per
// digit.
#pragma once

#include "kit/training_series.h"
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

// From the written-arithmetic menu; each returns when the pupil leaves with Esc.
void WrittenAdditionTraining();
void WrittenSubtractionTraining();

}  // namespace arithmetic
