#pragma once

#include <string_view>

#include "engine/scene/template.h"

class AudioSource;
class GunsFireingSound;

// What `BuildCombat` is put together from.

namespace content {

struct MapPlan;

void AddWeaponPools();
void AddEffectPools();
void AddProjectilePools();
void AddObstaclePools();
/// The kill volume, poison, slime, lifts and gun stands of the map, and the switches of its obstacle sets.
void BuildMapFeatures(const MapPlan& plan);

Template GunStand();
Template AmmoCase();

/// A source for one of the library's sounds, at full volume within `fullWithin` metres.
AudioSource& AddSound(SceneObject& object, std::string_view sound, float fullWithin);
/// The same, repeating for as long as the object is active.
AudioSource& AddLoop(SceneObject& object, std::string_view sound, float fullWithin);
GunsFireingSound& AddReport(SceneObject& gun, std::string_view sound, float pitch);

}  // namespace content
