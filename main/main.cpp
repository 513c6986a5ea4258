#include "main/program_flow.h"
#include "platform/program_main.h"

int main() {
  return platform::RunOnTerminal(zorbix::ProgramFlow, true);
}
