// PELKO1, the sum game: started by ZORBIX with the start token.
#include <iostream>

#include "kit/start_token.h"
#include "platform/program_main.h"
#include "sumgame/sum_game.h"

int main(int argc, char* argv[]) {
  if (!kit::StartedByZorbix(argc, argv, std::cout)) return 0;
  return platform::RunOnTerminal(sumgame::SumGame, false, argv[0]);
}
