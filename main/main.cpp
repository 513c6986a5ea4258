#include "main/program_flow.h"
#include "platform/program_main.h"

int main(int, char* argv[]) {
  return platform::RunOnTerminal(zorbix::ProgramFlow, true, argv[0]);
}
