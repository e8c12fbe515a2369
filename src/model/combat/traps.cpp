/*
 * Turns trigger entries into damage: each trap looks for an `EnemyState` on the object that
 * entered and ignores it if there is none. `ActiveNavObstacle` reuses the spikes' handling but
 * lets it through only while its flag is up.
 */
#include "combat/traps.h"

#include "net/behaviour.h"
#include "units/enemy_state.h"

namespace {

constexpr float kTrapDamage = 100;
constexpr float kSpikeStun = 4.5f;
constexpr float kWireSlowTime = 2;
constexpr auto kActiveTime = 5s;

}  // namespace

void Spikeweed::OnTriggerEnter(Collider& other) {
    const auto zombie = other.Object().Get<EnemyState>();
    if (zombie) zombie->ZbUnderAttack(kZero, 0, kSpikeStun, kTrapDamage, EnemyState::DamageType::Stun);
}

void BarbedWire::OnTriggerEnter(Collider& other) {
    const auto zombie = other.Object().Get<EnemyState>();
    if (!zombie || !net::IsServer()) return;
    zombie->DownSpeed(kWireSlowTime);
    zombie->ZbUnderAttack(kZero, 0, 0, kTrapDamage, EnemyState::DamageType::Default);
}

void ActiveNavObstacle::OnEnable() {
    actived = true;
    // Without this, switching the object off and on within five seconds would let the old timer
    // cut the new period short.
    Cancel<&ActiveNavObstacle::DisableNavObstacle>();
    After<&ActiveNavObstacle::DisableNavObstacle>(kActiveTime);
}

void ActiveNavObstacle::OnTriggerEnter(Collider& other) {
    if (actived) Spikeweed::OnTriggerEnter(other);
}
