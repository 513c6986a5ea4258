// The menus of the fractions program: the main menu " BRUCHRECHNEN ", the operator menu
// of the teacher and of the equation trainer, the teacher's modes and the drills
// " BRUCHTRAINER ". Each stays open until Esc and reopens on the item chosen last.
#pragma once

namespace fractions {

// The program's body; returns when the pupil leaves with Esc.
void FractionsMainMenu();

// The seven operator types (1 plus ... 7 mixed) for the teacher (teacher true) or the
// equation trainer; item 1 is the lesson text, topic 11.
void OperatorMenu(bool teacher);

// The four ways of working with the fraction teacher of one operator type.
void TeacherModeMenu(int operatorType);

// The nine drills.
void FractionDrillMenu();

}  // namespace fractions
