/*
 * Lets the command line answer first and starts the suite on the terminal only without an
 * argument.
 */
#include <iostream>

#include "main/command_line.h"
#include "main/program_flow.h"
#include "platform/program_main.h"

int main(int argc, char* argv[]) {
  if (const auto exitCode = zorbix::HandleCommandLine(argc, argv, std::cout, std::cerr))
    return *exitCode;
  return platform::RunOnTerminal(zorbix::ProgramFlow, true, argv[0]);
}
