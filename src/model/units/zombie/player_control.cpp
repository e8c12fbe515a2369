// A zombie that a player drives: the orders on the host, and the prediction on that player's client.

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "match/data_temp.h"
#include "net/behaviour.h"
#include "units/enemy_state.h"
#include "units/player_state.h"

namespace {

/// After an attack order, further orders are ignored for this long.
constexpr Seconds kAttackOrderHolds = 1.5s;

}  // namespace

// The zombie stays `controlledByPlayer` until it dies or `ConnectionCheck`, once a second, finds
// `playerObject` gone. The old check is cancelled first, so a change of player restarts its
// period.
void EnemyState::EnablePlayerControl(std::uint32_t playerId, Ref<SceneObject> hub) {
    controlledByPlayer = true;
    controllerId = playerId;
    playerObject = hub;
    playerCtlTargetPos = kZero;
    nav->avoidsOthers = false;
    Cancel<&EnemyState::ConnectionCheck>();
    Every<&EnemyState::ConnectionCheck>(1s, 1s);
}

// Also part of each death on the host, so it has to work for a zombie that nobody drives.
void EnemyState::DisablePlayerControl() {
    controlledByPlayer = false;
    controllerId = 0;
    nav->avoidsOthers = true;
    Cancel<&EnemyState::ConnectionCheck>();
    LeaveLocalControl();
}

void EnemyState::ConnectionCheck() {
    if (!playerObject) DisablePlayerControl();
}

void EnemyState::LeaveLocalControl() const { controlLost.Raise(Object()); }

void EnemyState::PlayerSetTargetPos(Vector3 point) {
    // Besides orders for a dead zombie or to a point that isn't finite, this drops orders within
    // 1.5 s of an attack order, so that steering doesn't cancel the attack.
    if (hp <= 0 || !IsFinite(point) || IsPending<&EnemyState::StopPlayerAttack>()) return;
    playerCtlTargetPos = point;
    // A move order takes the place of the chase and breaks off a bite; the speed, 0 during a bite,
    // must then be restored.
    targetState = nullptr;
    attacking.active = false;
    if (nav->speed == 0) nav->speed = speedDefault;
}

void EnemyState::PlayerAttackCommand() {
    if (hp <= 0 || IsPending<&EnemyState::StopPlayerAttack>()) return;
    attacking.active = false;
    auto victim = NearestSoldierInSight();
    // With nobody in sight the first soldier in the pool is chased, at whatever distance. An empty
    // pool leaves the earlier target in place.
    if (const auto& soldiers = DataTemp::dataTemp->soldierPool; !victim && !soldiers.empty()) victim = soldiers.front();
    if (!victim) return;
    if (nav->speed == 0) nav->speed = speedDefault;
    targetState = victim;
    After<&EnemyState::StopPlayerAttack>(kAttackOrderHolds);
}

float EnemyState::ZombieNavSpeed() const { return nav->Enabled() ? nav->speed : 0; }

// Wakes the client's own agent so that the player sees the zombie move without waiting for the
// host. A server is left out, since `HostFrame` steers the agent there.
void EnemyState::EnableClientPlayerControl() {
    if (net::IsServer() || isDead) return;
    clientPlayerCtrl = nav->crossesLinks = true;
    nav->isStopped = nav->avoidsOthers = false;
    nav->SetEnabled(true);
}

void EnemyState::DisableClientPlayerControl() {
    if (net::IsServer()) return;
    clientPlayerCtrl = false;
    nav->SetEnabled(false);
}

// Guards the client setters below: they change nothing unless this client's player drives the
// zombie and its agent is enabled.
bool EnemyState::Predicts() const { return clientPlayerCtrl && nav->Enabled(); }

// Reads the animator's flags, which `ShowAction` sets from `reaction` on the host.
bool EnemyState::LooksReeling() const {
    static const Animator::Parameter kAttacked("zbAttacked"), kKnockback("zbKnockback");
    return animator->GetBool(kAttacked) || animator->GetBool(kKnockback);
}

bool EnemyState::IsClientAllowMove() const { return clientMovementPredict && !LooksReeling(); }

void EnemyState::ClientPlayerMove(Vector3 point) {
    // Notes the new point in passing, and goes no further if it is about the same as the last one,
    // so repeated orders don't restart the path.
    if (Approximately(point, std::exchange(clientDestinationTmp, point))) return;
    // Zero again means no order, and the agent is sent to where it stands.
    if (Predicts() && !LooksReeling()) nav->SetDestination(point == kZero ? Position() : point);
}

void EnemyState::ClientPlayerStopMove() {
    if (Predicts()) nav->SetDestination(Position());
}

void EnemyState::ClientPlayerForceSyncToServerPosition(Vector3 position) {
    if (Predicts()) nav->Warp(position);
}

void EnemyState::SetZombieNavSpeed(float speed) {
    if (Predicts()) nav->speed = speed;
}

void EnemyState::SetNavStoppingDistance(float distance) {
    if (Predicts()) nav->stoppingDistance = distance;
}

bool EnemyState::IsClientPlayerNavStopped() const { return Predicts() && nav->isStopped; }

void EnemyState::SetClientPlayerNavStopped(bool stopped) {
    if (Predicts()) nav->isStopped = stopped;
}
