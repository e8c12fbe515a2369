/*
 * Looks weapons up by index or key, and scatters weapon stands and ammunition cases over the way
 * points, as many as the rule `weaponSpawn` allows.
 */
#include "combat/weapons_manager.h"

#include <algorithm>

#include "combat/gun_standard.h"
#include "combat/guns.h"
#include "director/ai_system.h"
#include "director/rules/rules_menu.h"
#include "engine/math/random.h"

namespace {

constexpr float kStandHeight = 2;
constexpr float kCaseHeight = 1;
constexpr int kOneInSkipped = 4;

}  // namespace

Ref<Guns> WeaponsManager::GunAt(int index) const {
    return index >= 0 && index < std::ssize(weapons) ? weapons[index]->Get<Guns>() : nullptr;
}

Ref<Guns> WeaponsManager::GunNamed(std::string_view key) const {
    const auto found = std::ranges::find_if(weapons, [key](const auto& weapon) { return weapon->name == key; });
    // A failed search ends at `weapons.end()`, whose index equals the size, so `GunAt` answers
    // with an empty reference.
    return GunAt(static_cast<int>(found - weapons.begin()));
}

void WeaponsManager::CreatGunStandard(const std::string& weaponName, Vector3 spawnPos) {
    if (net::IsServer()) net::Spawn(gunStandard, spawnPos).Get<GunStandard>()->SetTargetWeapon(weaponName);
}

void WeaponsManager::SystemSpawnWeapon() {
    const auto& points = AISystem::WayPoints().wayPointTrans;
    int missing = RulesMenu::singleton->weaponSpawn;
    for (int i = 0; i < std::ssize(points) && missing > 0; ++i) {
        // A point may be passed over, one time in four, only while more points are left than
        // stands are missing. With 10 points and 4 stands, up to 6 can be skipped; each of the
        // last 4 then gets a stand.
        if (std::ssize(points) - i > missing && Random::Range(0, kOneInSkipped) == 0) continue;
        CreatGunStandard("", points[i]->Position() + kUp * kStandHeight);
        --missing;
    }
}

void WeaponsManager::SystemSpawnAmmoCase() {
    // A copy, since each point used is erased from it to keep two cases from sharing a place.
    auto points = AISystem::WayPoints().wayPointTrans;
    for (int placed = 0; placed < RulesMenu::singleton->weaponSpawn && !points.empty(); ++placed) {
        const auto point = points.begin() + Random::Range(0, static_cast<int>(points.size()));
        net::Spawn(ammoCase, (*point)->Position() + kUp * kCaseHeight);
        points.erase(point);
    }
}
