/*
 * Switches a body's bones between animation and physics. Waking collects the bones with their
 * resting poses and gives them the parts that lead hits to the unit; the later calls work through
 * that same list, so a bone added afterwards is not covered.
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
/// Radians a second, backwards and a little to one side. A body in perfect balance would only sink into a squat.
constexpr Vector3 kToppleSpin{-0.9f, 0, 0.4f};

}  // namespace

void RagdollController::OnWake() {
    rigidBodys = Object().GetAllInChildren<RigidBody>(Inactive::Include);
    for (const auto& body : rigidBodys) {
        SceneObject& bone = body->Object();
        if (&bone == &Object()) continue;
        bones.push_back({body, bone.LocalPosition(), bone.LocalRotation()});
        if (Scene::CurrentName() == kWeightlessScene) body->useGravity = false;
        // Such a bone gets no part and keeps its kinematic state here, but it is in `bones`
        // already, so `SetRagdoll` still switches it.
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
    for (const Bone& bone : bones) {
        // Skips a bone that is already in the wanted state, so a repeated call does not restart
        // the fall.
        if (bone.body->IsKinematic() != isRagdoll) continue;
        bone.body->SetKinematic(!isRagdoll);
        // Speed grows with the distance from the root: in an unturned body, a bone 1 m above it
        // starts at (-0.4, 0, -0.9).
        if (isRagdoll) bone.body->velocity = Cross(Rotation() * kToppleSpin, bone.body->Position() - Position());
    }
}

void RagdollController::InitializeJoint() {
    for (const Bone& bone : bones) bone.body->Object().SetLocalPose(bone.originalPos, bone.originalRot);
}
