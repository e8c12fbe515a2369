// A soldier's bring-up, the damage that it takes, its death and its return to the pool.

#include "combat/guns.h"
#include "combat/melee.h"
#include "combat/object_pool.h"
#include "director/rules/rules_menu.h"
#include "director/spawner.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/character_controller.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "match/layers.h"
#include "units/player_state.h"
#include "units/ragdoll_controller.h"
#include "units/unit_sync.h"

namespace {

constexpr Seconds kSecondWeaponDelay = 0.5s;
// Counted from ReInvoke. The periodic checks and healing also start only after it.
constexpr Seconds kSpawnProtection = 1s;
constexpr Seconds kScanPeriod = 0.3s, kMeleeCheckPeriod = 0.1s;
constexpr Seconds kFirstIdle = 5s, kIdlePeriod = 8s;
constexpr Seconds kFirstStrayCheck = 5s, kStrayCheckPeriod = 3s;

// What is left of a hit.
constexpr float kWhileHeld = 0.5f;
// These shares multiply with each other and with the resistances; none replaces another.
constexpr float kBehindGuard = 0.7f;
constexpr float kUnderAdvertBonus = 0.1f;

// Without a rules menu there is no infection.
bool InfectionRules() { return RulesMenu::singleton && RulesMenu::singleton->infection; }

void PlayDeathSound(Vector3 position) { ShowPooled(ObjectPool::Named("HuDeadSound"), position); }

}  // namespace

// Sends the new total and not the change, so a peer that missed one message is right again after
// the next.
void PlayerState::CountAISoldiers(int change) {
    const int amount = DataTemp::dataTemp->currentAISoldierAmount += change;
    if (const auto hub = NetworkPlayerCtrl::networkCtrl) hub->ToAll<&NetworkPlayerCtrl::RpcSyncAISoldierAmount>(amount);
}

// Becomes false as soon as LeaveLocalControl sets aiControlled, so ask before that call.
bool PlayerState::IsLocalPlayers() const { return !aiControlled && NetworkPlayerCtrl::IsOwnId(unitNetID); }

// Shared by the host and the clients. The soldier must already stand at its spawn point, because
// groupPos is taken from where it is now.
void PlayerState::BringUp() {
    SettleLoadout();
    Draw(TakeWeapon(kPrimary));
    After<&PlayerState::CreatSecondaryWeapon>(kSecondWeaponDelay);
    groupPos = Position();
    meleeScript->Initial(isServerCtrl, unitNetID, this);
    SetSpecificityEffect();
}

// The host's way into a life. The soldier joins soldierPool at once, while isInvincible stays set
// until InitalFinished clears it.
void PlayerState::ReInvoke() {
    BringUp();
    isInvincible = true;
    DataTemp::dataTemp->soldierPool.emplace_back(this);
    After<&PlayerState::InitalFinished>(kSpawnProtection);
}

// A client runs no checks or healing of its own; its single periodic task is the melee check for
// its own player.
void PlayerState::ClientReInvoke() {
    BringUp();
    if (IsLocalPlayers()) Every<&PlayerState::MeleeDetect>(kMeleeCheckPeriod, kMeleeCheckPeriod);
}

void PlayerState::InitalFinished() {
    if (aiControlled) {
        // The first scan comes almost at once, so a fresh AI soldier does not stand idle for a
        // whole period.
        Every<&PlayerState::EnemyDetect>(0.001s, kScanPeriod);
        Every<&PlayerState::SetSpecialIdleState>(kFirstIdle, kIdlePeriod);
    }
    Every<&PlayerState::ConnectionCheck>(0.1s, 1s);
    Every<&PlayerState::BlackListCheck>(1s, 1s);
    Every<&PlayerState::Healing>(1s, 1s);
    Every<&PlayerState::DoomRecover>(1s, 1s);
    Every<&PlayerState::AutoRecover>(1s, 1s);
    // Another peer's player is left out here, since that peer runs the check itself from
    // ClientReInvoke.
    if (aiControlled || IsLocalPlayers()) Every<&PlayerState::MeleeDetect>(kMeleeCheckPeriod, kMeleeCheckPeriod);
    Every<&PlayerState::SystemExecute>(kFirstStrayCheck, kStrayCheckPeriod);
    isInvincible = false;
}

// Zero hides every decoration, and other values count from one: 1 shows the first entry. A value
// beyond the list changes nothing.
void PlayerState::SetSpecificityEffect() {
    if (specificity == 0) {
        for (const auto& decoration : specificityObj) decoration->SetActive(false);
    } else if (specificity <= specificityObj.size()) {
        specificityObj[specificity - 1]->SetActive(true);
    }
}

void PlayerState::Damaged(float damage) {
    if (!Accepts(damage)) return;
    // A forced kill is recognized by its exact amount and skips every reduction below, as well as
    // the blood.
    const bool forced = damage == kForcedKill;
    if (!forced) {
        // A hit of 30 at resistance 0.2 leaves 24, then 12 while the soldier is held, then 8.4
        // behind a guard weapon. With no further reductions it costs 9 health, as the remainder is
        // rounded up.
        damage -= resistance * damage;
        if (isCatched) damage *= kWhileHeld;
        if (HoldsGuardWeapon()) damage *= kBehindGuard;
        damage *= 1 - heroItem.resistance;
        if (DataTemp::dataTemp->AdsResistance) damage *= kUnderAdvertBonus;
        if (unitSyncScript) unitSyncScript->ToAll<&UnitSync::RpcCreatBloodEffect>();
    }
    // An accepted hit costs at least one point, even if the reductions leave nothing of it.
    hp -= std::clamp(std::ceil(damage), 1.0f, kForcedKill);
    if (hp <= 0) DieOnHost(forced);
}

void PlayerState::LifeLost() {
    constexpr float kToll = 10;
    // Goes through Damaged, so the toll is reduced like any other hit.
    After(0.1s, [this] { Damaged(kToll); });
}

void PlayerState::ClearPose() const {
    animator->SetFloat("lookDirection", 0);
    for (const char* flag :
         {"walk", "walkLeft", "walkRight", "walkBack", "huWalkShake", "huReload", "aimming", "run", "melee"})
        animator->SetBool(flag, false);
}

// The part of dying that the host and the clients share. It starts no recycling; both callers do
// that afterwards.
void PlayerState::StopLiving() {
    isDead = true;
    // Must come before the timers are cancelled: the pending recovery would be lost with them,
    // leaving the speed reduced and the player's slime signal on.
    if (IsPending<&PlayerState::SpeedRecover>()) SpeedRecover();
    CancelAllTimers();
    capsule->SetEnabled(false);
    controller->SetEnabled(false);
    nav->SetEnabled(false);
    navObstacle->SetEnabled(false);
    ClearPose();
    for (const char* flag : {"shield", "idleCheck", "idleAim", "catched"}) animator->SetBool(flag, false);
    animator->SetBool("huDead", true);
    ReturnWeapon(kPrimary);
    ReturnWeapon(kSecondary);
}

// Turning aiControlled on makes IsLocalPlayers false from here on.
void PlayerState::LeaveLocalControl() {
    aiControlled = true;
    localSoldierLost.Raise();
}

void PlayerState::DieOnHost(bool forced) {
    DataTemp& registry = *DataTemp::dataTemp;
    // Kept now because LeaveLocalControl sets aiControlled, and a player would then be counted as
    // an AI soldier below.
    const bool wasAI = aiControlled;
    // Whatever fails here, the soldier must leave the match and return to its pool.
    try {
        // Comes first because it reads what the next steps change: the weapon slots, the
        // registry's note of whether the player is dead, and aiControlled.
        RecordPlayerAmmo();
        StopLiving();
        if (!wasAI) registry.SetAlive(unitNetID, false);
        if (IsLocalPlayers()) LeaveLocalControl();
    } catch (const std::exception& failure) {
        Log::Error("An error occured when human dead: {}", failure.what());
    }
    // Repeated because a failure in RecordPlayerAmmo skips StopLiving, which normally sets it.
    isDead = true;
    // Only a soldier still in the pool lowers the AI count, so it cannot be subtracted twice for
    // one life.
    const bool wasCounted = std::erase(registry.soldierPool, this) > 0;
    if (wasAI && wasCounted) CountAISoldiers(-1);
    Run<&PlayerState::HuRecycle>(CorpseTime());

    // A forced kill never turns into an infected zombie, and neither does a death between waves.
    const bool rises = WaveRuns() && !forced && InfectionRules();
    if (rises) {
        if (registry.spawnerSingleton)
            registry.spawnerSingleton->SpawnInfectedHuman(Position(), Rotation(), unitNetID, wasAI);
        NetworkPlayerCtrl::networkCtrl->ToAll<&NetworkPlayerCtrl::RpcCreatInfectionEffect>(Position());
    }
    // A body that rises as a zombie or dies between waves is taken away, and one killed in a wave
    // stays to be seen. A forced kill during a wave gets neither here; ConnectionCheck parks its
    // soldier itself after Damaged returns.
    if (rises || !WaveRuns()) {
        Park();
    } else if (!forced) {
        hasFallen = true;
        PlayDeathSound(Position());
    }
    Collapse();
}

void PlayerState::ClientDead() {
    StopLiving();
    Run<&PlayerState::HuRecycle>(CorpseTime());
    // Decided from the wave and the rules alone, as a client is not told here whether the kill was
    // forced.
    const bool vanishes = !WaveRuns() || InfectionRules();
    if (IsLocalPlayers()) {
        constexpr float kEndlessInterval = 1000;
        LeaveLocalControl();
        // The host keeps its copy where this peer last had it.
        if (vanishes)
            NetworkPlayerCtrl::networkCtrl->ToHost<&NetworkPlayerCtrl::CmdClientPlayerSyncPos>(kZero, kEndlessInterval,
                                                                                               false);
    }
    if (vanishes) {
        Park();
    } else {
        PlayDeathSound(Position());
    }
    Collapse();
}

// The body lies for recycleTime, stands up again, and gets a further kParkingTime before its
// joints are reset and it is deactivated.
Routine PlayerState::HuRecycle(Seconds recycleTime) {
    co_await Wait(recycleTime);
    // Its player's last pose was still copied onto it after its death.
    ClearPose();
    animator->SetBool("huDead", false);
    StandUp();
    co_await Wait(kParkingTime);
    ragdollController->InitializeJoint();
    Object().SetActive(false);
}

// The next life must find nothing of this one.
void PlayerState::OnDisable() {
    UnitBody::OnDisable();
    Object().tag = Tag::kAI;
    Object().SetRotation(kNoRotation);
    hp = hpDefault = kFullHealth;
    speedCurrent = speedDefault;
    // The defaults are those of an AI soldier that cannot be hurt; InitalFinished lifts the
    // protection in the next life.
    isInvincible = aiControlled = groupAIEnabled = true;
    isDead = hasFallen = isServerCtrl = haveInvokeDead = manualSpawn = roof = isCatched = closelyContact = false;
    unitSyncScript = nullptr;
    unitNetID = 0;
    perkFactor = 0;
    resistance = 0;
    recovery = {};
    heroItem = HeroItem::Empty();
    destinationTemp = catchingEnemyPos1 = catchingEnemyPos2 = kZero;
    catchingEnemy = nullptr;
    mind = {};
    slots = {};
    currentGun = kPrimary;
    currentGunType = "Normal";
    gunStandard = nullptr;
    // Written straight to the agent, since SetSpeed skips a disabled one and StopLiving has
    // disabled it.
    nav->speed = speedDefault;
    nav->isStopped = false;
    nav->angularSpeed = kTurnSpeed;
    nav->stoppingDistance = kStoppingDistance;
}
