#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/clock.h"
#include "engine/scene/ref.h"

class PlayerState;

/// Keeps a lone soldier near a player, at a spot of its own that it changes when the player has moved on or a zombie
/// has come close, and out of the way of a player who walks at it.
class Escort {
public:
    /// How often a squad asks `GiveWay`.
    static constexpr Seconds kGiveWayPeriod{0.2f};

    /// Where the soldier should go now, given where the player's camera is. While it gives way, the spot it gives way
    /// to; once that is over, a new spot near the player.
    Vector3 FollowStateMove(PlayerState& soldier, Vector3 leader);
    /// Host: when a player's soldier walks at this one, the spot it steps to so as to clear his way: to one side where
    /// there is room, else ahead of him, far enough to keep ahead. Nothing while nobody walks at it.
    std::optional<Vector3> GiveWay(const PlayerState& soldier);

private:
    Vector3 targetPosTemp;
    Vector3 randomTargetPos;
    bool reaim = false;

    // The player who came nearest at the last look, and where he was then.
    Ref<PlayerState> walker;
    Vector3 walkerWas;
    float lookedAt = 0;
    Vector3 wayOut;
    float givingWayUntil = -1;
};
