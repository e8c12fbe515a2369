#pragma once

#include <string_view>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/material.h"
#include "engine/scene/ref.h"

class SceneObject;

namespace art {

/// The children of a weapon. Its barrel points along +Z and its grip is at the origin.
struct WeaponModel {
    /// Named "IK".
    Ref<SceneObject> grip;
    /// Empty objects; shells fly along the port's +X. Weapons that throw no shells have no port.
    Ref<SceneObject> muzzle;
    Ref<SceneObject> shellPort;
    /// The only child with a renderer, if there is one: hide it together with the weapon's own. For a rotary gun it is
    /// the same object as `gatling`, which turns about its +Z.
    Ref<SceneObject> magazine;
    Ref<SceneObject> gatling;
};

/// Gives `weapon` its mesh renderer and its children. Throws `std::out_of_range` for a key that has no model.
WeaponModel BuildWeapon(SceneObject& weapon, std::string_view key);

/// The weapon from the side, muzzle to the right, on a transparent ground twice as wide as it is high.
TexturePtr WeaponIcon(std::string_view key);

/// Every key that has a model.
std::vector<std::string_view> ModelledWeapons();

/// Makes a weapon on a stand shine.
MaterialPtr PickupMaterial();

/// The box that the "Shield" fills, in its own space.
constexpr Vector3 kShieldCenter{0, -0.08f, 0.08f};
constexpr Vector3 kShieldSize{0.7f, 1.3f, 0.1f};

}  // namespace art
