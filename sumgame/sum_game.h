// The sum game's screens: the rules, the risk choice, the game numbers and the moves,
// each a sum the player believes cannot be formed from the numbers.
#pragma once

#include <vector>

namespace sumgame {

// The whole game, from the rules to the end screen; Esc at the rules, at the risk
// confirmation or between moves ends it at once.
void SumGame();

// The game numbers shown and the moves played with them, from the playing field to
// the end screen; numbers ascending and distinct, risk their count.
void PlaySumGame(int risk, const std::vector<int>& numbers);

}  // namespace sumgame
