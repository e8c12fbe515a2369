/*
 * Deals the same burning hit around a spot on the ground at a fixed period. `InitialData` fills in
 * that hit, `OnEnable` lowers the visible fire and starts the timer on the host, and `OnDisable`
 * cancels it.
 */
#include "combat/ground_fire.h"

#include "engine/physics/physics.h"
#include "match/layers.h"
#include "net/behaviour.h"

namespace {

constexpr auto kBurnPeriod = 0.2s;
constexpr float kRadius = 3;
constexpr float kLongestDrop = 100;

}  // namespace

void GroundFire::InitialData(std::uint32_t netId, float damage, float stun, float knockback) {
    burn = {.dealer = netId,
            .damage = damage,
            .knockback = knockback,
            .stun = stun,
            .setsAlight = true,
            .stunCredit = stun / 2};
}

void GroundFire::OnEnable() {
    const auto ground = Physics::Raycast(Position(), kDown, kLongestDrop, Layer::kWorld);
    // With no ground within `kLongestDrop` below, the fire stays at the object's own position.
    fireObject->SetPosition(ground ? ground->point : Position());
    if (net::IsServer()) Every<&GroundFire::Fire>(kBurnPeriod, kBurnPeriod);
}

void GroundFire::Fire() {
    burn.source = Position();
    // The radius is measured around the fire on the ground, while the hit's source is the object
    // above it.
    if (burn.DealWithin(kRadius, fireObject->Position())) MarkHitFor(burn.dealer);
}
