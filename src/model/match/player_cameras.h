#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"
#include "match/unique_list.h"

/// The host's players that have a camera position, and those positions, index for index.
struct PlayerCameras {
    std::vector<std::uint32_t> playerID;
    std::vector<Vector3> playerPos;

    /// A new player is at the origin.
    void Add(std::uint32_t netID) {
        AddOnce(playerID, netID);
        playerPos.resize(playerID.size());
        Set(netID, kZero);
    }
    /// Ignores an id that `Add` has not added.
    void Set(std::uint32_t netID, Vector3 pos) {
        const auto found = std::ranges::find(playerID, netID);
        if (found != playerID.end()) playerPos[found - playerID.begin()] = pos;
    }
    /// For an unknown id, the first player's; the origin when there is none.
    Vector3 Get(std::uint32_t netID) const {
        if (playerID.empty()) return kZero;
        const auto found = std::ranges::find(playerID, netID);
        return playerPos[found == playerID.end() ? 0 : found - playerID.begin()];
    }
    /// Drops the first player for whom `gone` holds, if there is one.
    template <class Gone>
    void DropFirst(Gone gone) {
        const auto found = std::ranges::find_if(playerID, gone);
        if (found == playerID.end()) return;
        playerPos.erase(playerPos.begin() + (found - playerID.begin()));
        playerID.erase(found);
    }
};
