#include "main/program_flow.h"

#include "kit/keys.h"
#include "main/farewell.h"
#include "main/greeting.h"
#include "main/main_menu.h"
#include "main/module_launch.h"
#include "main/topic_menus.h"

namespace zorbix {
namespace {

using kit::kEsc;

void OpenArea(char choice) {
  switch (choice) {
    case '1':
      BasicArithmeticMenu();
      break;
    case '2':
      WrittenArithmeticMenu();
      break;
    case '3':
      NumberSystemsMenu();
      break;
    case '4':
      PowersPrimesMenu();
      break;
    case '5':
      DivisorsMenu();
      break;
    case '6':
      MultiplesMenu();
      break;
    case '7':
      QuantitiesMenu();
      break;
    case '8':
      LaunchModule("PELKO3.EXE");
      break;
    case '9':
      LaunchModule("PELKO2.EXE");
      break;
  }
}

}  // namespace

void ProgramFlow() {
  char answer = 'N';
  do {
    Greeting();
    char choice = '1';
    for (;;) {
      MainMenu(choice);
      if (choice == kEsc) break;
      OpenArea(choice);
    }
    Farewell(answer);
  } while (answer == 'N');
  FinalScreen();
}

}  // namespace zorbix
