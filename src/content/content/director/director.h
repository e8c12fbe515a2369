#pragma once

#include "engine/scene/template.h"

namespace content {

struct MapPlan;

// Networked templates, already spawnable.
Template SpawnPoint();
Template AiSquad();
Template PlacedSquad();

/// The rules with their window, the wave manager, the AI director and both objectives on the map's markers.
/// The map, the weapon registry and the player's canvas must be built.
void BuildDirector(const MapPlan& plan);

}  // namespace content
