#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/render/texture.h"
#include "engine/scene/ref.h"

class Animator;
class SceneObject;

namespace art {

/// In the order of the soldier classes.
enum class SoldierLook { Normal, Ranger, Swat, Mercenary, North, Delta, Elite };
constexpr int kSoldierLookCount = 7;

/// The three common zombies, then the stealthy, spitting, catching, corroded and crawling ones.
enum class ZombieLook { Civilian, Worker, Patient, Stealth, Spitter, Nightmare, Corroded, Crawler };
constexpr int kZombieLookCount = 8;

/// The flesh around one bone: a hit box in life and a ragdoll's body in death. In the pose in which a model is built,
/// no bone is turned: the body stands upright with its limbs hanging straight down.
struct BodySegment {
    Ref<SceneObject> bone;
    /// The segment that it is jointed to, at its bone's origin; -1 for the hips, which come first.
    int parent = -1;
    /// A capsule along the bone's Y axis, in the bone's space. `height` includes the rounded ends.
    Vector3 center;
    float radius = 0;
    float height = 0;
    float mass = 0;
    bool isHead = false;
    /// How far the joint may turn about the bone's own X, Y and Z, in degrees. Knees and elbows turn about X only.
    Vector3 lowestTurn;
    Vector3 highestTurn;
};

/// What soldiers and zombies have in common. The origin is between the feet, and they face +Z.
struct CharacterModel {
    /// On the body's own object.
    Ref<Animator> animator;
    /// Parents before their children. No two bones have the same name.
    std::vector<BodySegment> segments;
    /// Of the upright capsule that stands for the whole body.
    float height = 0;
    float radius = 0;
};

struct SoldierModel : CharacterModel {
    /// Weapons are children of `hand`, and the shield of `shield`, without a local offset or turn. `grip` is where a
    /// weapon's own grip belongs.
    Ref<SceneObject> hand;
    Ref<SceneObject> shield;
    Ref<SceneObject> grip;
    // These stay put on the body, whatever its pose.
    Ref<SceneObject> eye;
    Ref<SceneObject> grenadePoint;
    Ref<SceneObject> nameAnchor;
};

struct ZombieModel : CharacterModel {
    /// Chest high; it stays put on the body, whatever its pose.
    Ref<SceneObject> aimPoint;
    /// Inactive children. The stun marker is above the head, and its children are the balls that circle.
    Ref<SceneObject> stunMarker;
    Ref<SceneObject> catchEffect;
};

/// Gives `body` its animator, and its bones and skin as children.
///
/// The animator heeds the bools "walk", "walkLeft", "walkRight", "walkBack", "run", "aimming", "huReload", "melee",
/// "shield", "catched", "idleCheck" and "idleAim" and the float "lookDirection", and plays "Hu_Shooting", "Hu_Throw"
/// and "SwitchWeapon".
SoldierModel BuildSoldier(SceneObject& body, SoldierLook look);

/// The animator heeds the bools "zbRun", "zbAttack", "zbAttacked", "zbKnockback", "zbSpit" and "zbCatch" and the float
/// "moveSpeed". The corroded zombie comes with its fumes.
ZombieModel BuildZombie(SceneObject& body, ZombieLook look);

/// A giant that can stand in for a spawn point's marker. Its animator heeds "Moving" and "Speed".
CharacterModel BuildBoss(SceneObject& body);

/// Head and shoulders on a transparent ground, square.
TexturePtr SoldierPortrait(SoldierLook look);

}  // namespace art
