// A gun's time on a stand.

#include "combat/gun_standard.h"
#include "combat/guns.h"
#include "combat/zombie_hit.h"
#include "units/player_state.h"

namespace {

constexpr auto kFirstOffer = 0.1s, kOfferPeriod = 0.5s;

}  // namespace

void Guns::StartWeaponUnitDetect(std::string weaponKey) {
    // While the gun is on offer, another call only swaps the key, so the timer is not started
    // twice.
    if (standOffer.Begin(std::move(weaponKey), Object(), specialMaterial))
        Every<&Guns::WeaponUnitDetecting>(kFirstOffer, kOfferPeriod);
}

void Guns::StopWeaponUnitDetect() {
    gunStandard = nullptr;
    if (standOffer.End(Object())) Cancel<&Guns::WeaponUnitDetecting>();
}

void Guns::WeaponUnitDetecting() {
    // A pass without a stand offers nothing, but the timer keeps running and the next pass looks
    // again.
    if (!gunStandard) return;
    for (const auto& soldier : SoldiersWithin(GunStandard::kReach, Position())) {
        soldier->DetectWeapon(standOffer.WeaponKey(), gunStandard);
    }
}
