/*
 * Counts the local soldier's losses, for whoever reads `endScript`.
 */
#include "player/game_end.h"

#include "units/player_state.h"

void GameEnd::OnStart() {
    endScript = this;
    PlayerState::localSoldierLost.Add(*this, [this] { ++deadTimes; });
}
