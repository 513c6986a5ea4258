// The game booth: a wheel of fortune with money prizes, a stake per game and the
// capitals of booth owner and player, played game by game and analysed.
#pragma once

#include <cstdint>
#include <vector>

#include "probability/wheel.h"

namespace probability {

constexpr int kMostGames = 30000;
constexpr int kHighestPrize = 999;

// Money in whole cents.
struct BoothState {
  Wheel wheel;
  std::vector<int> prizes;  // whole DM per field
  int64_t stake = 0;
  int64_t boothStart = 0, playerStart = 0;
  int64_t booth = 0, player = 0;
  std::vector<int> hits;  // per field, in the current run of games
  int games = 0;          // played in the current run
};

// The mean prize of a game, in DM: the prizes weighed with their fields' chances.
double MeanPrize(const BoothState& state);
int HighestPrize(const BoothState& state);

// Whoever a game's prize favours: the booth when it is below the stake.
enum class Winner { kBooth, kNobody, kPlayer };

struct Game {
  int field;
  int prize;
  Winner winner;
};

// Starts a run of games: the capitals at their start values, no hits.
void StartGames(BoothState& state);
// One spin of the wheel: the player pays the stake, the booth pays the field's prize.
Game PlayGame(BoothState& state);
// True when no further game can follow: the player cannot pay the stake, the booth could
// not pay the highest prize, or the most games are played.
bool GamesOver(const BoothState& state);

// The booth's screens until Esc.
void GameBooth();

}  // namespace probability
