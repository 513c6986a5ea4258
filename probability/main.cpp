// The probability program, started by ZORBIX with the start token.
#include <iostream>

#include "kit/start_token.h"
#include "platform/program_main.h"
#include "probability/probability_menu.h"

int main(int argc, char* argv[]) {
  if (!kit::StartedByZorbix(argc, argv, std::cout)) return 0;
  return platform::RunOnTerminal(probability::ProbabilityProgram, false, argv[0]);
}
