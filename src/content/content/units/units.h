#pragma once

#include "engine/scene/template.h"

namespace content {

/// The networked records of units, already spawnable.
Template SoldierRecord();
Template ZombieRecord();

/// Adds the pools of the fifteen bodies to the scene that is being built, and sets which layers meet.
void BuildUnits();

}  // namespace content
