/*
 * Compares the local soldier's place with that of the step before and sends the host one message
 * for a wall between them and another for a soldier without footing. Both wait until the soldier
 * has been controlled for the whole grace, and losing it starts the grace anew.
 */
#include "player/shadow_g.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "match/hub/network_player_ctrl.h"
#include "match/layers.h"
#include "player/control/player_control.h"

namespace {

constexpr Seconds kGrace = 5s;

/// Whether the level lies within a hand's breadth of the controller, or just below it.
bool TouchesLevel(const CharacterController& controller) {
    constexpr float kLift = 0.2f, kReach = 0.1f;
    const Vector3 bottom = controller.Position() + controller.center - kUp * controller.height / 2.f;
    return !Physics::OverlapCapsule(bottom + kUp * kLift, bottom + kUp * controller.height, controller.radius + kReach,
                                    Layer::kWorld)
                .empty();
}

}  // namespace

void ShadowG::OnStep() {
    using Hub = NetworkPlayerCtrl;
    if (!Hub::networkCtrl || net::IsServer()) return;
    const Ref<SceneObject> soldier =
        PlayerControl::soldierControlled ? PlayerControl::singleton->GetPlayerTransform() : nullptr;
    timePast = soldier ? std::min(timePast + kPhysicsStep, kGrace) : 0s;
    if (!soldier) return;

    const Vector3 position = soldier->Position() + kUp;
    if (timePast >= kGrace) {
        if (Physics::IsLineBlocked(lastPos, position, Layer::kWorld))
            Hub::networkCtrl->ToHost<&Hub::CmdSendShadowMsg>();
        // A falling soldier is not reported, only one that keeps its height or rises with nothing
        // of the level around it.
        if (position.y >= lastPos.y && !TouchesLevel(*soldier->Get<CharacterController>()))
            Hub::networkCtrl->ToHost<&Hub::CmdSendShadowMsg2>();
    }
    // Kept up during the grace too, so the first line tested spans a single step.
    lastPos = position;
}
