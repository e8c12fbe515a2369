#pragma once

#include "engine/math/vector.h"

class PlayerState;

/// Keeps a lone soldier near a player, at a spot of its own that it changes when the player has moved on or a zombie
/// has come close.
class Escort {
public:
    /// Where the soldier should go now, given where the player's camera is.
    Vector3 FollowStateMove(PlayerState& soldier, Vector3 leader);

private:
    Vector3 targetPosTemp;
    Vector3 randomTargetPos;
};
