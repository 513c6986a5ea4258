// The topic menus of main-menu items 1-7 and the teacher-mode menu of written arithmetic.
// Each stays open until Esc and comes back with the marker on the item chosen last.
#pragma once

namespace zorbix {

void BasicArithmeticMenu();
void WrittenArithmeticMenu();
void NumberSystemsMenu();
void PowersPrimesMenu();
void DivisorsMenu();
void MultiplesMenu();
void QuantitiesMenu();

// The four ways of working with the teacher of kind 1 addition, 2 subtraction,
// 3 multiplication or 4 division.
void TeacherModeMenu(int kind);

}  // namespace zorbix
