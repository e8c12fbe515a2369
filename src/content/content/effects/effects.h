#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/clock.h"
#include "engine/scene/ref.h"

class SceneObject;

// The looks of effects. Each function adds emitters, renderers and lights to the object it is given. They play from the
// start whenever it is activated, and never deactivate it.

namespace art {

/// The names of the effect pools: those of guns, units, explosions and areas, and the special muzzle effects
/// "PlasmaMuzzle", "TeslaMuzzle", "RailGunMuzzle", "VoidMuzzle", "FlameMuzzle" and "LauncherSmoke".
std::vector<std::string_view> EffectNames();

/// Builds the effect of a pool, and returns how long it needs to stay active. Throws `std::out_of_range` for a name
/// that is not in `EffectNames`.
///
/// - Impacts, holes and stains face +Z; muzzle effects and tracers point along it. Shells leave along +X.
/// - A tracer's streak flies at 100 m/s by itself; the object stays where it is put.
/// - "BloodProjector01" and "BloodProjector02" are a `MeshRenderer` of `Mesh::Quad()` on the object itself, which they
///   scale.
/// - "FireBallBurst" and "MolotovBurst" have a child "Fire", the burning patch, to be put on the ground.
/// - "BloodSplashHuman" and "MedicHealEffect" expect to be put 2 m above a soldier's feet.
/// - "TranslatingRed" has a `Light` on its child "Light". "HuDeadSound" shows nothing.
Seconds BuildEffect(SceneObject& effect, std::string_view poolName);

// These last for as long as their object is active.

/// Flames round a body's chest.
void BuildBurning(SceneObject& effect);
/// Circling sparks; the children are the balls.
void BuildStunMarker(SceneObject& effect);
/// Tendrils of darkness round the catcher's hands.
void BuildCatchAura(SceneObject& effect);
/// The fumes of the corroded zombie, 3 m in radius.
void BuildCorrosion(SceneObject& effect);
/// 4 m in radius.
void BuildPoisonCloud(SceneObject& effect);
/// 6 m in radius, in the object's XY plane, for an object that is pitched by 90 degrees to lie flat.
void BuildSlimePuddle(SceneObject& effect);

/// A `LineRenderer` on the object itself, in world space: two points for the rail gun's beam, and for lightning
/// enough of them to zigzag by about 0.3 m.
void BuildRailBeam(SceneObject& beam);
void BuildLightning(SceneObject& beam);

}  // namespace art
