// What others do to a soldier besides hurting it, and the host's periodic checks of it.

#include "combat/weapons_manager.h"
#include "director/squads/ai_group.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "units/enemy_state.h"
#include "units/player_state.h"
#include "units/unit_sync.h"

namespace {

/// How far in front of itself a zombie holds its catch.
constexpr float kHoldDistance = 0.88f;
constexpr Seconds kCatchRemembered = 2s;
constexpr float kSlimedShare = 0.2f;
constexpr Seconds kSlimeSticks = 1s;
constexpr Seconds kLeastTimeOnRoof = 15s;
constexpr float kRoofHeight = 4;
constexpr Seconds kEvacuationLasts = 0.5s;
constexpr float kParkingRadius = 7;
/// Not the forced kill, so it spares a soldier between waves.
constexpr float kExecutionDamage = 100'000;

/// In front of the zombie, where a soldier can stand: a zombie at the edge of a deck or a roof would otherwise hold him
/// over the drop, and once it let go he would fall where there is no way back. Where nothing is, he is held where he
/// is.
Vector3 HoldPoint(const EnemyState& zombie, Vector3 soldier) {
    const Vector3 ahead = zombie.Position() + zombie.Object().Forward() * kHoldDistance;
    return NavMesh::NearestPoint(ahead, kHoldDistance).value_or(soldier);
}

}  // namespace

void PlayerState::SetCatch(EnemyState& zombie) {
    const Vector3 holdPoint = HoldPoint(zombie, Position());
    if (!std::exchange(isCatched, true)) {
        catchingEnemy = zombie;
        if (aiControlled) Object().SetPosition(holdPoint);
    }
    Restart<&PlayerState::ResetCatchedRecently>(kCatchRemembered);
    if (aiControlled) {
        Face(zombie.Position());
    } else if (unitSyncScript) {
        unitSyncScript->ToAll<&UnitSync::RpcSendCatchingEnemyPos>(zombie.Position(), holdPoint);
    }
}

bool PlayerState::CatchedRecently() const { return IsPending<&PlayerState::ResetCatchedRecently>(); }

void PlayerState::SetSpeed(float speed, bool slimed) {
    speedCurrent = speed;
    if (nav->Enabled()) nav->speed = speed;
    if (IsLocalPlayers()) localSlimed.Raise(slimed);
}

void PlayerState::SpeedDown() {
    if (isDead) return;
    SetSpeed(speedDefault * kSlimedShare, /*slimed=*/true);
    Restart<&PlayerState::SpeedRecover>(kSlimeSticks);
}

void PlayerState::SpeedRecover() { SetSpeed(speedDefault, /*slimed=*/false); }

void PlayerState::StartRoofCheck() {
    Cancel<&PlayerState::RoofCheck>();
    Every<&PlayerState::RoofCheck>(kLeastTimeOnRoof, 1s);
}

void PlayerState::RoofCheck() {
    if (Position().y >= kRoofHeight) return;
    roof = false;
    Cancel<&PlayerState::RoofCheck>();
}

void PlayerState::SetEvacuated() { Restart<&PlayerState::ResetEvacuated>(kEvacuationLasts); }

bool PlayerState::CheckEvacuated() const { return IsPending<&PlayerState::ResetEvacuated>(); }

void PlayerState::ConnectionCheck() {
    if (aiControlled || !WaveRuns() || DataTemp::dataTemp->CheckConnection(unitNetID)) return;
    std::vector<int> weapons;
    for (const auto& weapon : WeaponsManager::weaponsManagerScript->weapons)
        weapons.push_back(weapon->name == selectGunTemp ? 1 : 0);
    if (const auto hub = NetworkPlayerCtrl::networkCtrl) {
        hub->AICreatGroup({.targetPos = Position(),
                           .buildings = weapons,
                           .resistance = resistance,
                           .secondaryTemp = secondaryTemp,
                           .behaviour = AIGroup::kFollowPlayer});
    }
    Damaged(kForcedKill);
    Park();
}

void PlayerState::BlackListCheck() {
    if (!aiControlled && DataTemp::dataTemp->BlackListCheck(unitNetID)) Damaged(kForcedKill);
}

void PlayerState::SystemExecute() {
    if (!Accepts(kExecutionDamage) || !IsAstray(shootRayOrigin->Position(), kParkingRadius)) return;
    Log::Info("A human has been executed by system!");
    Damaged(kExecutionDamage);
}
