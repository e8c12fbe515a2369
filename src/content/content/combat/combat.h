#pragma once

#include "engine/scene/template.h"

namespace content {

struct MapPlan;

/// The weapon registry, the pools of weapons, effects, projectiles and obstacles, the cues and the ambience, and the
/// map's hazards and stands. The map must be built.
void BuildCombat(const MapPlan& plan);
/// Under "/Player/Canvas", which must be built.
void BuildLoadoutWindow();

/// "/WeaponsManager" alone, for a scene that only shows the weapons' numbers.
void BuildWeaponRegistry();
/// "/Sounds", with the `SoundEffects` and the `RadioSound`.
void BuildSoundCues();

/// The networked carrier of a projectile (`ObjectSync`) and the handle of a placed obstacle (`ObstacleSync`).
Template ProjectileCarrier();
Template ObstacleHandle();

/// Give a unit's body its `UnitVoice`; a soldier also gets footsteps.
void AddSoldierSounds(SceneObject& body);
void AddZombieSounds(SceneObject& body);

}  // namespace content
