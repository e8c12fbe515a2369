/*
 * Flies the helicopter on the host and shows it on every peer. The controller picks both ends of
 * the flight and spawns a networked object, which makes a local model on each peer and, on the
 * host, hands that model to the controller. From then on the controller moves the host's model,
 * the networked object publishes its pose, and clients ease towards it.
 */
#include "director/helicopter.h"

#include "director/ai_system.h"
#include "director/evacuation/evacuation_manager.h"
#include "director/rules/rules_menu.h"
#include "net/easing.h"

namespace {

constexpr float kRotorDegreesAFrame = 20;
constexpr auto kLingerTime = 2s;
constexpr net::Easing kFollow{.jumpBeyond = 10, .rate = 10};

}  // namespace

void HelicopterAnimSync::Initialize(Vector3 position, Quaternion rotation) {
    pos = position;
    rot = rotation;
}

void HelicopterAnimSync::OnStart() {
    if (removed) return;
    model = helicopter.Instantiate(pos, rot);
    if (IsServer()) HelicopterAnimCtrl::singleton->SetHelicopterTrans(model);
    for (const char* name : {"Front_Rotor", "Back_Rotor"}) {
        if (const auto rotor = model->FindDescendant(name)) rotors.push_back(rotor);
    }
}

void HelicopterAnimSync::OnFrame() {
    if (!model) return;
    for (const auto& rotor : rotors) rotor->Rotate(kUp * kRotorDegreesAFrame);
    if (IsServer()) {
        pos = model->Position();
        rot = model->Rotation();
    } else {
        model->SetPose(kFollow(model->Position(), pos), rot);
    }
}

void HelicopterAnimSync::DestroyObject() {
    removed = true;
    ToAll<&HelicopterAnimSync::RpcDestroyThis>();
    Object().Destroy(kLingerTime);
}

void HelicopterAnimSync::RpcDestroyThis() {
    removed = true;
    // The reference is emptied before the model is destroyed, so a second call, from the message
    // and then from OnDestroy, finds nothing to do.
    if (const auto gone = std::exchange(model, nullptr)) gone->Destroy();
}

// A client that joined after the call still has a model.
void HelicopterAnimSync::OnDestroy() { RpcDestroyThis(); }

void HelicopterAnimCtrl::OnWake() { singleton = this; }

void HelicopterAnimCtrl::CreateHelicopter() {
    if (!Object().IsActive() || !net::IsServer() || !enableHelicopter || helicopterObj) return;
    // Takes x and z from the ground point but the height from this object, so the flight stays
    // level.
    const auto overhead = [this](Vector3 ground) { return Vector3(ground.x, Position().y, ground.z); };
    const auto& wayPoints = AISystem::WayPoints().wayPointTrans;
    if (RulesMenu::singleton->IsCheckPointMode() && !wayPoints.empty()) {
        startPos = overhead(wayPoints.front()->Position());
        targetPos = Position();
    } else if (RulesMenu::singleton->IsEvacuationMode()) {
        startPos = Position();
        targetPos = overhead(EvacuationManager::singleton->GetEvacuationPosition());
    } else {
        return;
    }
    startTime = Clock::Now();
    helicopterObj = net::Spawn(helicopterSync).Get<HelicopterAnimSync>();
    // The start pose must be set before OnStart runs, since the model is created at it.
    helicopterObj->Initialize(startPos, LookRotation(targetPos - startPos));
}

void HelicopterAnimCtrl::OnFrame() {
    if (!helicopterTrans) return;
    // Worked out from the start time on every frame, so no error builds up: at a speed of 3, ten
    // seconds bring it 30 units along. It stops exactly on the target, which the comparison below
    // relies on.
    const Vector3 place = MoveTowards(startPos, targetPos, (Clock::Now() - startTime) * speed);
    helicopterTrans->SetPosition(place);
    if (place == targetPos && RulesMenu::singleton->IsCheckPointMode()) DestroyHelicopter();
}

void HelicopterAnimCtrl::DestroyHelicopter() {
    // Emptying helicopterObj is what lets CreateHelicopter start another flight.
    if (const auto flight = std::exchange(helicopterObj, nullptr)) flight->DestroyObject();
    helicopterTrans = nullptr;
}
