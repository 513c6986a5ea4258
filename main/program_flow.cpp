/*
 * Runs the program as rounds of greeting, main menu and farewell, with each chosen area returning
 * to the main menu when it is left.
 */
#include "main/program_flow.h"

#include "kit/menus.h"
#include "main/farewell.h"
#include "main/greeting.h"
#include "main/main_menu.h"
#include "main/module_launch.h"
#include "main/topic_menus.h"

namespace zorbix {
namespace {

void OpenArea(int item) {
  switch (item) {
    case 1:
      BasicArithmeticMenu();
      break;
    case 2:
      WrittenArithmeticMenu();
      break;
    case 3:
      NumberSystemsMenu();
      break;
    case 4:
      PowersPrimesMenu();
      break;
    case 5:
      DivisorsMenu();
      break;
    case 6:
      MultiplesMenu();
      break;
    case 7:
      QuantitiesMenu();
      break;
    case 8:
      LaunchModule("PELKO3.EXE");
      break;
    case 9:
      LaunchModule("PELKO2.EXE");
      break;
  }
}

}  // namespace

void ProgramFlow() {
  do {
    Greeting();
    // Lives inside the outer loop, so "N" starts again at item 1; within a round it carries the
    // last choice back to MainMenu.
    int item = 1;
    for (;;) {
      item = MainMenu(item);
      if (item == kit::kMenuEscaped) break;
      OpenArea(item);
    }
  } while (Farewell() == 'N');
  FinalScreen();
}

}  // namespace zorbix
