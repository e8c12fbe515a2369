// A zombie's bring-up, its death and its return to the pool.

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/log.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "units/enemy_state.h"
#include "units/ragdoll_controller.h"

namespace {

constexpr Seconds kSpawnProtection = 1.2s;
constexpr Seconds kAttackPeriod = 1s;
constexpr Seconds kFirstStrayCheck = 1s, kStrayCheckPeriod = 3s;
constexpr float kParkingRadius = 6;
constexpr Vector3 kFlamesAt{0, 1.5f, 0}, kCrawlerFlamesAt{0, 0.55f, 0.2f};

void ShowWhile(const Ref<SceneObject>& effect, bool shown) {
    if (effect && effect->ActiveSelf() != shown) effect->SetActive(shown);
}

}  // namespace

void EnemyState::OnWake() {
    // Without an effect `fireObj` stays empty, which is why the burning code tests it before use.
    if (!fireEffect) return;
    fireObj = fireEffect.Make(Object());
    fireObj->SetLocalPosition(enemyType == EnemyType::Crawler ? kCrawlerFlamesAt : kFlamesAt);
}

void EnemyState::OnFrame() {
    static const Animator::Parameter kCatch("zbCatch"), kAttacked("zbAttacked");
    // Nobody sees them on a game server, whose clients show them from the record's flags.
    if (!DataBase::IsGameServer()) {
        ShowWhile(catchingEffect, animator->GetBool(kCatch));
        ShowWhile(stunEffect, animator->GetBool(kAttacked));
    }
    UnitBody::OnFrame();
}

// Starts a life. `nav->speed` is set before `ChangeRunSpeed`, which raises the agent's speed only
// if it is already running. Attack ticks don't start here but when the spawn protection ends.
void EnemyState::ReInvoke() {
    if (enemyType != EnemyType::Normal) speedDefault = std::max(speedDefault, kJogSpeed);
    hp = hpDefault;
    nav->speed = speedDefault;
    ChangeRunSpeed(0);
    isInvincible = true;
    After<&EnemyState::InitalFinished>(kSpawnProtection);
    Every<&EnemyState::SystemExecute>(kFirstStrayCheck, kStrayCheckPeriod);
    DataTemp::dataTemp->zombiePool.emplace_back(this);
}

void EnemyState::InitalFinished() {
    isInvincible = false;
    Every<&EnemyState::Attack>(0.001s, kAttackPeriod);
}

// A freeze of the units doesn't hold a zombie that a player drives; a wave that isn't running
// holds both kinds.
bool EnemyState::MayAct() const { return WaveRuns() && (!UnitsAreFrozen() || controlledByPlayer); }

void EnemyState::SystemExecute() {
    if (!IsAstray(raycast->Position(), kParkingRadius)) return;
    Log::Info("A zombie has been executed by system!");
    RemoveUnit();
}

// Goes through the ordinary damage path, so a forced removal takes the same steps as a death in
// combat.
void EnemyState::RemoveUnit() { ZbUnderAttack(kZero, 0, 0, kForcedKill, DamageType::Default); }

// The part of dying that host and client share. Timers and routines are stopped before `attacking`
// and `reaction` are reset, since a `Lag` or a bite still running would go on working with the
// cleared state.
void EnemyState::StopLiving() {
    isDead = true;
    CancelAllTimers();
    Stop<&EnemyState::Lag>();
    Stop<&EnemyState::DamageDelay>();
    PutOut();
    attacking = {};
    reaction = {};
    // An empty name clears the six action flags. `zbDeath` isn't one of them and is set on its
    // own.
    ShowAction({});
    animator->SetBool("zbDeath", true);
    animator->SetFloat("moveSpeed", 0);
    animator->speed = 1;
    rigid->SetKinematic(true);
    capsule->SetEnabled(false);
    nav->SetEnabled(false);
    if (!WaveRuns()) Park();
    Collapse();
    // Started last, so that the stops above can't touch it.
    Run<&EnemyState::Recycle>(CorpseTime());
}

void EnemyState::DieOnHost() {
    // Taken out of the pool that `ReInvoke` put it in, so the pool doesn't keep a dead zombie.
    std::erase(DataTemp::dataTemp->zombiePool, this);
    // First, so that its player's view starts from where it fell.
    DisablePlayerControl();
    StopLiving();
}

void EnemyState::ClientDead() {
    LeaveLocalControl();
    StopLiving();
}

// Lets the corpse lie, stands it up, waits once more and then switches the object off. The death
// flag is cleared first, so the body doesn't return to its next life still dying.
Routine EnemyState::Recycle(Seconds recycleTime) {
    co_await Wait(recycleTime);
    animator->SetBool("zbDeath", false);
    StandUp();
    co_await Wait(kParkingTime);
    // Shows the first body part and hides the second; a model with fewer parts is allowed for, and
    // further parts are left as they are.
    for (std::size_t part = 0; part < std::min<std::size_t>(bodyPart.size(), 2); ++part)
        bodyPart[part]->SetActive(part == 0);
    ragdollController->InitializeJoint();
    Object().SetActive(false);
}

// The next life must find nothing of this one.
void EnemyState::OnDisable() {
    UnitBody::OnDisable();
    // Full hp and invincibility hold until `ReInvoke` and `InitalFinished` take over in the next
    // life.
    hp = hpDefault;
    isInvincible = true;
    isDead = isServerCtrl = haveInvokeDead = attackBase = clientPlayerCtrl = clientMovementPredict = false;
    unitSyncScript = nullptr;
    targetState = nullptr;
    flank = {};
    lightUpId = 0;
    groupPos = destinationTemp = playerCtlTargetPos = clientDestinationTmp = kZero;
    for (DamagerData& damager : damagerData) damager.Initalize();
    // Death may have come in the middle of a glide or under a player's control. `StopLiving` ends
    // `Lag` and disables the agent, so `Land` never gets to undo these settings.
    nav->drivesPosition = nav->avoidsOthers = true;
    nav->isStopped = nav->crossesLinks = false;
}
