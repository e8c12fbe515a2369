#pragma once

#include <vector>

#include "director/player_stats.h"

/// Writes each player's score of the round into `money` and that of the match into `moneyStack`, and gives the players
/// best first, equals in their order. The numbers come from the host, so no value is too large or too small for it.
std::vector<PlayerStats> RankPlayers(std::vector<PlayerStats>& players);

/// The experience that a round's score earns, from 0 to 2000.
int ExperienceFor(int score, int difficulty, bool won);
