// A gun's time on a stand.

#include "combat/gun_standard.h"
#include "combat/guns.h"
#include "combat/zombie_hit.h"
#include "engine/render/mesh_renderer.h"
#include "units/player_state.h"

namespace {

// The wait before the first tick, then the gap between later ticks.
constexpr auto kFirstOffer = 0.1s, kOfferPeriod = 0.5s;

}  // namespace

void Guns::StartWeaponUnitDetect(std::string weaponKey) {
    detectWeaponName = std::move(weaponKey);
    // The name is replaced before this check, so a second call changes what is offered without
    // starting another timer or saving specialMaterial as a part's own material.
    if (std::exchange(unitDetecting, true)) return;
    Every<&Guns::WeaponUnitDetecting>(kFirstOffer, kOfferPeriod);
    for (const auto& part : Object().GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        ownMaterials.push_back(std::exchange(part->material, specialMaterial));
    }
}

void Guns::StopWeaponUnitDetect() {
    gunStandard = nullptr;
    if (!std::exchange(unitDetecting, false)) return;
    Cancel<&Guns::WeaponUnitDetecting>();
    const auto parts = Object().GetAllInChildren<MeshRenderer>(Inactive::Include);
    // Materials go back by index, so the renderers must come in the order in which they were
    // saved; at() throws if there are more now.
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i]->material = ownMaterials.at(i);
    ownMaterials.clear();
}

void Guns::WeaponUnitDetecting() {
    if (!gunStandard) return;
    for (const auto& soldier : SoldiersWithin(GunStandard::kReach, Position())) {
        soldier->DetectWeapon(detectWeaponName, gunStandard);
    }
}
