/*
 * Switches a unit's bones between animation and physics. Waking records each child body with its
 * resting pose; the other methods walk that list, one to free or hold the bones, the other to put
 * them back in place.
 */
#include "units/ragdoll_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "match/layers.h"
#include "units/enemy_state.h"
#include "units/player_state.h"
#include "units/ragdoll_part.h"

namespace {

constexpr std::string_view kWeightlessScene = "Cache";

}  // namespace

void RagdollController::OnWake() {
    rigidBodys = Object().GetAllInChildren<RigidBody>(Inactive::Include);
    for (const auto& body : rigidBodys) {
        SceneObject& bone = body->Object();
        // The unit's own body is no bone, so `SetRagdoll` must not touch it.
        if (&bone == &Object()) continue;
        bones.push_back({body, bone.LocalPosition(), bone.LocalRotation()});
        if (Scene::CurrentName() == kWeightlessScene) body->useGravity = false;
        // A soldier's bodies on other layers stay in `bones` and follow `SetRagdoll`, but get no
        // `RagdollPart` and are not made kinematic here.
        if (unitType == UnitType::Soldier && bone.Layer() != Layer::kHumanBone) continue;
        auto& part = bone.Add<RagdollPart>();
        part.enemyState = Object().Get<EnemyState>();
        part.playerState = Object().Get<PlayerState>();
        ragdollPart.emplace_back(part);
        body->SetKinematic(true);
    }
}

void RagdollController::SetRagdoll(bool isRagdoll) {
    if (const auto group = Object().Get<ColliderGroup>()) group->SetLoose(isRagdoll);
    for (const Bone& bone : bones) bone.body->SetKinematic(!isRagdoll);
}

void RagdollController::InitializeJoint() {
    for (const Bone& bone : bones) bone.body->Object().SetLocalPose(bone.originalPos, bone.originalRot);
}
