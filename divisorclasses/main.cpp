// pelko4, the divisor-class assistant: started by ZORBIX with the start token.
#include <iostream>

#include "divisorclasses/assistant.h"
#include "kit/start_token.h"
#include "platform/program_main.h"

int main(int argc, char* argv[]) {
  if (!kit::StartedByZorbix(argc, argv, std::cout)) return 0;
  return platform::RunOnTerminal(divisorclasses::RunAssistant, false, argv[0]);
}
