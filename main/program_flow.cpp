#include "main/program_flow.h"

#include "main/farewell.h"
#include "main/greeting.h"
#include "main/main_menu.h"
#include "main/module_launch.h"

namespace zorbix {
namespace {

constexpr char kEsc = 27;

void OpenArea(char choice) {
  switch (choice) {
    case '8':
      LaunchModule("PELKO3.EXE");
      break;
    case '9':
      LaunchModule("PELKO2.EXE");
      break;
    default:  // the topic menus of items 1-7 come with their own areas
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
