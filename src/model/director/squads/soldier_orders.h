#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/template.h"

class PlayerState;

/// What the soldiers of a squad are made with.
struct SoldierOrders {
    /// How many are still to get each weapon of the registry.
    std::vector<int> buildings;
    float resistance = 0;
    std::uint8_t specificity = 0;
    std::string secondaryTemp;

    /// Host: spawns a unit record from `unitSync` and brings a pooled body to life for it, handing it the first weapon
    /// that is left. Empty, and nothing is spawned, when the pool has no body.
    Ref<PlayerState> CreateSoldier(const Template& unitSync, Vector3 position);
};
