/*
 * Runs three map hazards that act on the units near or inside them. The cloud and the slime look
 * for soldiers within a radius every half second, while the dead zone acts at the moment a unit
 * enters its trigger.
 */
#include "combat/hazards.h"

#include "combat/zombie_hit.h"
#include "director/rules/difficulty.h"
#include "engine/physics/physics.h"
#include "match/layers.h"
#include "units/enemy_state.h"
#include "units/player_state.h"

namespace {

constexpr auto kPassPeriod = 0.5s;
constexpr float kToxinRadius = 4, kToxinDamage = 10, kToxinDamagePerDifficulty = 5;
constexpr float kSlimeRadius = 6;
constexpr Vector3 kLyingFlat{90, 0, 0};
constexpr auto kFirstSlimePass = 0.1s;

}  // namespace

// A map's cloud is enabled before this peer knows whether it hosts, so each pass asks.
void BossToxin::OnEnable() { Every<&BossToxin::ToxinDamage>(kPassPeriod, kPassPeriod); }

void BossToxin::ToxinDamage() {
    if (!net::IsServer()) return;
    for (const auto& soldier : SoldiersWithin(kToxinRadius, Position())) {
        if (Physics::IsLineBlocked(Position(), soldier->Position() + kUp, Layer::kWorld)) continue;
        // On difficulty 2 each pass deals 10 + 5 * 2 = 20, twice a second.
        soldier->Damaged(kToxinDamage + kToxinDamagePerDifficulty * MatchDifficulty());
    }
}

void DeadZone::OnTriggerEnter(Collider& other) {
    if (const auto soldier = other.Object().Get<PlayerState>(); soldier && !soldier->IsInvincible()) {
        soldier->Damaged(kForcedKill);
    }
    if (const auto zombie = other.Object().Get<EnemyState>()) {
        zombie->ZbUnderAttack(kZero, 0, 0, kForcedKill, EnemyState::DamageType::Default);
    }
}

void MucusSpeedDown::OnStart() {
    Object().SetEulerAngles(kLyingFlat);
    Every<&MucusSpeedDown::SpeedDown>(kFirstSlimePass, kPassPeriod);
    // The host alone ends the puddle, whereas the slowing passes are started on every peer that
    // runs this.
    if (IsServer()) Object().Destroy(kLifeTime);
}

void MucusSpeedDown::SpeedDown() {
    for (const auto& soldier : SoldiersWithin(kSlimeRadius, Position())) soldier->SpeedDown();
}
