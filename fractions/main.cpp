/*
 * Runs the fractions menu on the terminal, or exits with 0 when the start check fails.
 */
#include <iostream>

#include "fractions/fraction_menus.h"
#include "kit/start_token.h"
#include "platform/program_main.h"

int main(int argc, char* argv[]) {
  if (!kit::StartedByZorbix(argc, argv, std::cout)) return 0;
  return platform::RunOnTerminal(fractions::FractionsMainMenu, false, argv[0]);
}
