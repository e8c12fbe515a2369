#pragma once

#include <cstdint>

#include "engine/scene/template.h"

// What the mini game and the zones are made of.

namespace content {

struct IslandColors {
    std::uint32_t grass;
    std::uint32_t leaves;
};

/// A floating island with its sky, camera, start positions and coin. Its middle is clear for the coin, and its edge
/// open.
void BuildIsland(IslandColors colors);
/// At the island's far side.
void BuildPortal(const std::string& title, const std::string& zoneId);
/// Spawnable.
Template MiniPlayer();

}  // namespace content
