// What the fraction teacher's modes share on the screen.
#pragma once

#include <cstdint>

#include "fractions/fraction.h"
#include "fractions/solution_view.h"
#include "fractions/teacher_problems.h"
#include "kit/colours.h"

namespace fractions {

// The teacher's colours: the problem box, the green and blue panels and the verdicts.
constexpr uint8_t kProblemAttr = kit::Attr(kit::kBlue, kit::kLightGrey);  // 113
constexpr uint8_t kGreenPanelAttr = kit::Attr(kit::kWhite, kit::kGreen);  // 47
constexpr uint8_t kBluePanelAttr = kit::Attr(kit::kWhite, kit::kBlue);    // 31
constexpr uint8_t kVerdictAttr = kit::Attr(kit::kYellow, kit::kMagenta);  // 94

// One call of the teacher: its settings, the sequence of operations and the generator,
// which start afresh with each call.
struct TeacherState {
  int operatorType;
  int mode;
  int level = 1;
  OperationSequence operations;
  ProblemGenerator generator;

  TeacherState(int type, int chosenMode)
      : operatorType(type), mode(chosenMode), operations(type, 6) {}
  // The next problem of the sequence; its operation in operation.
  FractionProblem NextProblem(int& operation);
};

// The problem in a box on light grey: terms three wide, operands at column + 1 and + 8.
void ShowTeacherProblem(int row, int column, int operation, const Fraction& first,
                        const Fraction& second);

// The rules of the operation in yellow on blue, rows 12-14 from column 9.
void ShowRuleHints(int operation);

// The practice panel cleared for the next problem of the sequence, the problem in its
// box and "L ö s u n g s - V e r s u c h :" below it.
FractionProblem StartPracticeProblem(TeacherState& state, int& operation);

// " W e i t e r   m i t  . . .  <TASTE>" on the status line, then a key; false for Esc.
bool WaitToGoOn();

// The worked solution in the colours of the mode: white fractions with yellow "=" in
// modes 1 and 2, the other way round in 3 and 4.
ChainColours SolutionColours(int mode);

// Mode 3: one problem worked step by step; false when the pupil left with Esc.
bool PracticeWithHints(TeacherState& state);

}  // namespace fractions
