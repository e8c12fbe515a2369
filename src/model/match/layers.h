#pragma once

#include "engine/physics/layer_mask.h"

/// What each kind of collider in a match is. Which of them meet is the table in layers.cpp.
namespace Layer {

constexpr int kDefault = 0;        ///< Meets everything that moves.
constexpr int kHuman = 8;          ///< A soldier's capsule or controller.
constexpr int kZombie = 9;         ///< A zombie's capsule.
constexpr int kHead = 10;          ///< A zombie's head hit box.
constexpr int kSightBlocker = 11;  ///< Walls and placed obstacles.
constexpr int kProjectile = 12;    ///< Meets the world and hit boxes.
constexpr int kObserver = 13;      ///< The free camera's body: meets the world.
constexpr int kUnitSensor = 14;    ///< Triggers for the capsules of units: traps, kill volumes, cases, a flying saw.
constexpr int kHitBox = 15;        ///< A zombie's bones.
constexpr int kMelee = 16;         ///< The trigger of a swing: meets hit boxes.
constexpr int kBiteBlocker = 17;   ///< Shields.
constexpr int kHumanSensor = 18;   ///< Triggers for soldiers alone, such as a lift's.
constexpr int kSpawnPoint = 19;    ///< Meets nothing; only lines find it.
constexpr int kGround = 20;
constexpr int kDebris = 21;  ///< Spent shells and the like: meet the world.
constexpr int kHumanBone = 22;
constexpr int kDarkSphere = 23;  ///< A zombie's spit: meets the world, soldiers and shields.
constexpr int kFence = 24;  ///< Railings, wire and the edges of water: stop walking, but neither sight nor bullets.

/// Walls and ground: what stops sight, walking and falling.
constexpr LayerMask kWorld = MaskOf(kSightBlocker, kGround);
/// What a bullet can hit.
constexpr LayerMask kShootable = kWorld | MaskOf(kHead, kHitBox);

/// Hands the table to the physics engine. Building a match's units does this.
void ApplyMatrix();

}  // namespace Layer

namespace Tag {

constexpr char kEnemy[] = "Enemy";  ///< A zombie and its hit boxes.
constexpr char kHeadCollider[] = "HeadCollider";
constexpr char kEnvironment[] = "Environment";
constexpr char kGround[] = "Ground";
constexpr char kBoss[] = "Boss";
constexpr char kAirWall[] = "AirWall";  ///< An unseen boundary, which takes no decals.
constexpr char kPlayer[] = "Player";
constexpr char kAI[] = "AI";
constexpr char kObstacle[] = "Obstacle";

}  // namespace Tag
