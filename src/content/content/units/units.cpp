/*
 * Builds the bodies of soldiers and zombies for their pools, and the templates of their network
 * records. BuildUnits registers a pool for each look; its builder adds the unit's state, builds
 * the model, then fits the capsule, navigation, ragdoll and bone hit boxes around it. The state
 * component is the hub that holds references to most of these parts. Order matters, as later steps
 * read the model, the capsule and the agent made by earlier ones. One index picks the look, the
 * pool and the zombie kind or soldier class, so those lists must keep the same order.
 */
#include "content/units/units.h"

#include "combat/head_collider.h"
#include "combat/melee.h"
#include "combat/scene_effects.h"
#include "content/characters/characters.h"
#include "content/combat/combat.h"
#include "content/combat/pools.h"
#include "content/effects/effects.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "match/layers.h"
#include "player/clear_sight.h"
#include "player/name_tag.h"
#include "player/player_name_render.h"
#include "units/body_pools.h"
#include "units/enemy_state.h"
#include "units/player_state.h"
#include "units/ragdoll_controller.h"
#include "units/unit_sync.h"
#include "units/unit_sync_add.h"

namespace content {
namespace {

using EnemyType = EnemyState::EnemyType;

/// In the order of `kZombieModels`.
constexpr EnemyType kZombieKinds[] = {EnemyType::Normal, EnemyType::Normal,    EnemyType::Normal,   EnemyType::Stealth,
                                      EnemyType::Mucus,  EnemyType::Nightmare, EnemyType::Corroded, EnemyType::Crawler};
// Only the lengths are checked. An entry in the wrong place still compiles and gives a look the
// wrong kind.
static_assert(std::size(kZombieKinds) == kZombieModels.size() && kZombieModels.size() == art::kZombieLookCount);
static_assert(kSoldierPools.size() == art::kSoldierLookCount);

/// Limbs and shields stay within this of the body's middle, in any pose.
constexpr float kReach = 1.9f;
constexpr float kBodyMass = 70;
/// The head is this much easier to hit than it looks, and encloses the bone's own collider.
constexpr float kHeadAllowance = 0.04f;
constexpr float kLimbDrag = 0.3f, kLimbAngularDrag = 3;

/// Covers what makes a soldier swing, so that no swing at a zombie in front misses it, not even a crawler.
constexpr Vector3 kMeleeCenter{0, 1.1f, 0.6f};
constexpr float kMeleeRadius = 1.5f;

constexpr float kZombieTurnSpeed = 540;

/// Every bone is a hit box in life and a ragdoll's body in death.
void AddBones(const art::CharacterModel& model, int layer) {
    // Parents must come before their children in the segments, because a joint connects to the
    // rigid body that the parent was given in an earlier pass.
    for (const art::BodySegment& segment : model.segments) {
        SceneObject& bone = *segment.bone;
        bone.SetLayer(layer);
        bone.Add<CapsuleCollider>(segment.radius, segment.height, segment.center);
        auto& body = bone.Add<RigidBody>(/*kinematic=*/true);
        body.mass = segment.mass;
        body.drag = kLimbDrag;
        body.angularDrag = kLimbAngularDrag;
        // A negative parent marks a root segment, which hangs on no other and gets no joint.
        if (segment.parent < 0) continue;
        auto& joint = bone.Add<Joint>();
        joint.connected = model.segments[segment.parent].bone->Get<RigidBody>();
        joint.lowest = segment.lowestTurn;
        joint.highest = segment.highestTurn;
    }
}

// Adds what soldiers and zombies share and stores it in `body`. It needs the finished model, and
// must run before anything reads `body.capsule` or `body.nav`.
void FitOut(SceneObject& object, UnitBody& body, const art::CharacterModel& model, RagdollController::UnitType type) {
    const Vector3 middle = kUp * (model.height / 2);
    body.animator = model.animator;
    // The radius may not exceed half the height, or the capsule would stand taller than a low
    // model. A radius of 0.5 at a height of 0.8 becomes 0.4, a sphere.
    body.capsule = object.Add<CapsuleCollider>(std::min(model.radius, model.height / 2), model.height, middle);
    body.rigid = object.Add<RigidBody>(/*kinematic=*/true);
    body.rigid->mass = kBodyMass;
    body.rigid->freezeRotation = true;
    body.nav = object.Add<NavAgent>();
    body.nav->radius = model.radius;
    body.nav->speed = body.speedDefault;
    body.nav->SetEnabled(false);
    body.ragdollController = object.Add<RagdollController>(type);
    // The bounds grow with tall models but never drop below `kReach`: a height of 1.8 gives 1.9, a
    // height of 3 gives 2.85. A limb outside them would break the promise made at `kReach`.
    object.Add<ColliderGroup>(kReach * std::max(model.height / 2, 1.0f), middle);
}

void BuildSoldier(SceneObject& object, int index) {
    object.SetLayer(Layer::kHuman);
    object.tag = Tag::kAI;
    auto& soldier = object.Add<PlayerState>();
    const art::SoldierModel model = art::BuildSoldier(object, static_cast<art::SoldierLook>(index));
    FitOut(object, soldier, model, RagdollController::UnitType::Soldier);
    AddBones(model, Layer::kHumanBone);
    AddSoldierSounds(object);

    // Without a window, little looks at a soldier's bones in most frames.
    model.animator->posesWhenRead = true;
    // The look's index is cast straight to the class, so `SoldierLook` and `CharacterType` must
    // number their entries alike.
    soldier.characterType = static_cast<PlayerState::CharacterType>(index);
    soldier.isCaptain = soldier.characterType == PlayerState::CharacterType::Elite;
    soldier.iK = model.grip;
    soldier.hand = model.hand;
    soldier.shield = model.shield;
    soldier.shootRayOrigin = model.eye;
    soldier.grenadePoint = model.grenadePoint;
    soldier.playerName = model.nameAnchor;
    soldier.playerNameRender = object.Add<PlayerNameRender>();
    object.Add<ClearSight>();
    soldier.nav->angularSpeed = PlayerState::kTurnSpeed;
    soldier.nav->stoppingDistance = PlayerState::kStoppingDistance;

    // Controller and obstacle reuse the capsule's center, so that all three shapes coincide. Both
    // start disabled.
    soldier.controller = object.Add<CharacterController>(model.radius, model.height, soldier.capsule->center);
    soldier.controller->SetEnabled(false);
    // The box takes full widths, hence the doubled radius: 0.3 gives a base of 0.6 by 0.6.
    soldier.navObstacle = object.Add<NavObstacle>(Vector3(2 * model.radius, model.height, 2 * model.radius),
                                                  soldier.capsule->center, /*carves=*/false);
    soldier.navObstacle->SetEnabled(false);

    // The swing is a child because it needs a layer of its own; the soldier's object stays on the
    // human layer. Its trigger is off until something enables it.
    SceneObject& swing = object.AddChild("Melee");
    swing.SetLocalPosition(kMeleeCenter);
    swing.SetLayer(Layer::kMelee);
    auto& trigger = swing.Add<SphereCollider>(kMeleeRadius);
    trigger.isTrigger = true;
    trigger.SetEnabled(false);
    soldier.meleeScript = swing.Add<Melee>();
}

// The head collider sits on a child, since its layer and tag differ from those of the bone. A
// capsule's height includes both caps, so it grows by twice the allowance: radius 0.1 and height
// 0.25 become 0.14 and 0.33, which is 0.04 more on every side.
void AddHead(const art::BodySegment& segment, EnemyState& zombie) {
    SceneObject& head = segment.bone->AddChild("HeadCollider", segment.center);
    head.SetLayer(Layer::kHead);
    head.tag = Tag::kHeadCollider;
    head.Add<CapsuleCollider>(segment.radius + kHeadAllowance, segment.height + 2 * kHeadAllowance);
    head.Add<HeadCollider>().enemyState = zombie;
}

void BuildZombie(SceneObject& object, int index, const Template& spitCarrier) {
    object.SetLayer(Layer::kZombie);
    object.tag = Tag::kEnemy;
    auto& zombie = object.Add<EnemyState>();
    const art::ZombieModel model = art::BuildZombie(object, static_cast<art::ZombieLook>(index));
    FitOut(object, zombie, model, RagdollController::UnitType::Zombie);
    AddBones(model, Layer::kHitBox);
    for (const art::BodySegment& segment : model.segments) {
        segment.bone->tag = Tag::kEnemy;
        if (segment.isHead) AddHead(segment, zombie);
    }
    AddZombieSounds(object);
    // Without a window, only the bodies that something comes near need their bones in place.
    model.animator->posesOnDemand = true;
    // The counterpart of `posesOnDemand`: the group poses the skeleton when its members must be in
    // place. Without it, hits could be tested against bones left in an old pose.
    object.Get<ColliderGroup>()->placeMembers = [animator = model.animator] { animator->Pose(); };

    zombie.enemyType = kZombieKinds[index];
    zombie.raycast = model.aimPoint;
    // Every zombie is given the carrier, whatever its kind.
    zombie.objectSync = spitCarrier;
    zombie.fireEffect = {"Fire", art::BuildBurning};
    zombie.catchingEffect = model.catchEffect;
    zombie.stunEffect = model.stunMarker;
    model.stunMarker->Add<StunEffect>().sphere = model.stunMarker->Children();
    zombie.nav->angularSpeed = kZombieTurnSpeed;
    zombie.nav->crossesLinks = false;
}

// The builder can run after this function has returned, so it captures `type` by value.
Template Record(std::string name, UnitSync::UnitTypy type) {
    return net::Spawnable({std::move(name), [type](SceneObject& record) {
                               record.Add<UnitSync>(type);
                               record.Add<NameTag>();
                               record.Add<UnitSyncAdd>();
                           }});
}

}  // namespace

Template SoldierRecord() { return Record("SoldierRecord", UnitSync::UnitTypy::Soldier); }

Template ZombieRecord() { return Record("ZombieRecord", UnitSync::UnitTypy::Zombie); }

void BuildUnits() {
    Layer::ApplyMatrix();
    for (int i = 0; i < art::kSoldierLookCount; ++i) {
        // The index is captured by value, since the loop variable is gone when a body is built
        // later.
        AddPool({std::string(kSoldierPools[i]), [i](SceneObject& body) { BuildSoldier(body, i); }});
    }
    for (int i = 0; i < art::kZombieLookCount; ++i) {
        // The carrier is made once for each look, when the lambda is created, and not again for
        // each body.
        AddPool({std::string(kZombieModels[i].pool),
                 [i, spit = ProjectileCarrier()](SceneObject& body) { BuildZombie(body, i, spit); }});
    }
}

}  // namespace content
