#include "probability/game_booth.h"
namespace probability {
void GameBooth() {}
}  // namespace probability
