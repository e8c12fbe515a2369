// Each frame's copy: from the host's body into the record, and from the record into a client's body.

#include "combat/guns.h"
#include "engine/animation/animator.h"
#include "units/enemy_state.h"
#include "units/player_state.h"
#include "units/unit_sync.h"

namespace {

// Smaller changes than these are not worth sending.
constexpr float kLeastMove = 0.01f;
// Compared with the rotation last published, not with that of the previous frame.
constexpr float kLeastTurn = 1;
constexpr float kLeastLookChange = 0.01f;
constexpr float kLeastSpeedChange = 0.001f;

const Animator::Parameter kLookDirection("lookDirection"), kMoveSpeed("moveSpeed");

constexpr Seconds kRecordLingers = 1s;

// The share of the remaining gap closed per second. A frame of 0.02 seconds closes a fifth of it,
// and one of 0.1 seconds or longer closes all of it.
constexpr float kEaseRate = 10;
// From this far behind, a client's body jumps instead of gliding.
constexpr float kSoldierJump = 20;
constexpr float kZombieJump = 30;
// Applies to a zombie that this client's player controls but may not move at the moment.
constexpr float kDrivenZombieJump = 5;
// Applies while the player moves the zombie on this client, ahead of the record.
constexpr float kPredictedZombieJump = 15;

// Ties an animator parameter to the record's field of the same meaning, so that one table serves
// both publishing and following.
struct Flag {
    std::string_view name;
    net::Synced<bool> UnitSync::*field;
    // Built from name, so it must stay declared after it: members are initialized in order of
    // declaration.
    Animator::Parameter parameter{name};
};

/// A player's own peer sets these itself, and is the first to know.
const Flag kSteeredFlags[] = {
    {"walk", &UnitSync::animWalk},
    {"walkLeft", &UnitSync::animWalkLeft},
    {"walkRight", &UnitSync::animWalkRight},
    {"walkBack", &UnitSync::animWalkBack},
    {"run", &UnitSync::animRun},
    {"aimming", &UnitSync::animAimming},
    {"melee", &UnitSync::animMelee},
};
// These come from the host even for a player's own soldier.
const Flag kSoldierFlags[] = {
    {"idleCheck", &UnitSync::animIdleCheck},   {"idleAim", &UnitSync::animIdleAim},
    {"huWalkShake", &UnitSync::animWalkShake}, {"huReload", &UnitSync::animReload},
    {"huDead", &UnitSync::animDead},
};
const Flag kZombieFlags[] = {
    {"zbAttack", &UnitSync::zbAttack}, {"zbAttacked", &UnitSync::zbAttacked},   {"zbRun", &UnitSync::zbRun},
    {"zbDeath", &UnitSync::zbDeath},   {"zbKnockback", &UnitSync::zbKnockback},
};

void PublishFlags(UnitSync& record, std::span<const Flag> flags) {
    for (const Flag& flag : flags) record.*flag.field = record.animator->GetBool(flag.parameter);
}

void FollowFlags(const UnitSync& record, std::span<const Flag> flags) {
    for (const Flag& flag : flags) record.animator->SetBool(flag.parameter, record.*flag.field);
}

// Measures from the last published value, so slow drift adds up and is sent in the end: at 0.004 a
// frame and a least change of 0.01, the third frame publishes 0.012.
void PublishNumber(net::Synced<float>& field, float value, float leastChange) {
    if (std::abs(value - field) > leastChange) field = value;
}

float Easing() { return Clamp01(Clock::Delta() * kEaseRate); }

}  // namespace

// The host only writes the record and a client only reads it; a record with neither state attached
// does nothing.
void UnitSync::OnFrame() {
    if (playerState) IsServer() ? PublishSoldier() : FollowSoldier();
    if (enemyState) IsServer() ? PublishZombie() : FollowZombie();
}

void UnitSync::PublishHp(float hp) {
    hpSync = hp;
    // The exchange is reached only once the unit is dead, and it lets the steps below run a single
    // time although this is called every frame.
    if (!IsUnitDead() || std::exchange(destroyDelay, true)) return;
    nameTagReturned.Raise();
    Cancel<&UnitSync::SyncCurrentSelectGun>();
    After<&UnitSync::FirstDestory>(kRecordLingers);
}

void UnitSync::PublishPose() {
    if (Distance(obj->Position(), unitPos) > kLeastMove) unitPos = obj->Position();
    if (Angle(obj->Rotation(), unitRot) > kLeastTurn) unitRot = obj->Rotation();
}

void UnitSync::PublishSoldier() {
    PublishHp(playerState->hp);
    if (const auto gun = playerState->gunScript) {
        ammoSync = gun->ammo;
        isReloading = gun->isReloading;
    }
    // A game server parks even a corpse that its clients show.
    if (!playerState->hasFallen) PublishPose();
    PublishNumber(animLookDir, animator->GetFloat(kLookDirection), kLeastLookChange);
    PublishFlags(*this, kSteeredFlags);
    PublishFlags(*this, kSoldierFlags);
}

void UnitSync::PublishZombie() {
    PublishHp(enemyState->hp);
    // A corpse's pose is no longer sent, but its flags and speeds below still are.
    if (!IsUnitDead()) PublishPose();
    PublishFlags(*this, kZombieFlags);
    PublishNumber(zbAnimSpeed, animator->speed, kLeastSpeedChange);
    PublishNumber(zbMoveSpeedAnim, animator->GetFloat(kMoveSpeed), kLeastSpeedChange);
}

// The flag decides about the position alone; the rotation eases even when the body jumps.
void UnitSync::FollowPose(bool glides) {
    obj->SetPose(glides ? Lerp(obj->Position(), unitPos, Easing()) : *unitPos,
                 Lerp(obj->Rotation(), Normalized(*unitRot), Easing()));
}

void UnitSync::FollowSoldier() {
    playerState->hp = hpSync;
    if (const auto gun = playerState->gunScript) {
        gun->ammo = ammoSync;
        gun->isReloading = isReloading;
    }
    FollowFlags(*this, kSoldierFlags);
    // A player's own peer steers this soldier, so the record's older pose and steered flags must
    // not overwrite it. Health, ammunition and the host's flags have been copied by now.
    if (IsOwnSoldier()) return;
    FollowPose(Distance(obj->Position(), unitPos) < kSoldierJump);
    animator->SetFloat(kLookDirection, Lerp(animator->GetFloat(kLookDirection), animLookDir, Easing()));
    FollowFlags(*this, kSteeredFlags);
}

void UnitSync::FollowZombie() {
    EnemyState& zombie = *enemyState;
    zombie.hp = hpSync;
    // Past this point a dead zombie's body is left alone; only its health still follows the
    // record.
    if (IsUnitDead()) return;
    const float behind = Distance(obj->Position(), unitPos);
    // The origin only says that the host has not placed it yet.
    const bool placed = !Approximately(unitPos, kZero);
    if (!zombie.clientPlayerCtrl) {
        // A placed zombie glides when near and jumps when 30 or more behind. While the record
        // still holds the origin, a body 40 away from it stays where it is instead of jumping
        // there.
        if (placed || behind < kZombieJump) FollowPose(behind < kZombieJump);
    } else if (zombie.IsClientAllowMove()) {
        // The local movement stands until it has drifted more than 15 from the host's position;
        // smaller differences are left uncorrected.
        if (behind > kPredictedZombieJump) zombie.ClientPlayerForceSyncToServerPosition(unitPos);
    } else {
        // The same choice as for an uncontrolled zombie, with a tighter limit: at 6 behind, this
        // one jumps where the other would still glide.
        if (placed || behind < kDrivenZombieJump) FollowPose(behind < kDrivenZombieJump);
        zombie.ClientPlayerStopMove();
    }
    FollowFlags(*this, kZombieFlags);
    animator->speed = zbAnimSpeed;
    animator->SetFloat(kMoveSpeed, zbMoveSpeedAnim);
}
