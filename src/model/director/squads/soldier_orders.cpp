/*
 * Makes one soldier from a squad's orders by joining a pooled body to a newly spawned unit record.
 */
#include "director/squads/soldier_orders.h"

#include "combat/object_pool.h"
#include "combat/weapons_manager.h"
#include "engine/navigation/nav_agent.h"
#include "units/body_pools.h"
#include "units/player_state.h"
#include "units/unit_sync.h"

namespace {

constexpr int kAiPerkLevel = 10;

}  // namespace

Ref<PlayerState> SoldierOrders::CreateSoldier(const Template& unitSync, Vector3 position) {
    // An unknown kind becomes 0 in the orders themselves, so the pool and the record agree.
    if (specificity >= kSoldierPools.size()) specificity = 0;
    const auto body = SoldierPool(specificity)->GetObject();
    // Leaving before the spawn and the weapon loop means that a failed call uses up no weapon.
    if (!body) return {};

    UnitSync& unit = *net::Spawn(unitSync).Get<UnitSync>();
    unit.startPos = position;
    unit.ToAll<&UnitSync::RpcSetStartPos>(position);
    unit.SendSpawnData(resistance);
    unit.SendSpecificityInfo(specificity);
    unit.secondaryGun = secondaryTemp;
    unit.ToAll<&UnitSync::RpcSetPerkFactor>(kAiPerkLevel);
    const auto& weapons = WeaponsManager::weaponsManagerScript->weapons;
    // Counts of {0, 2, 1} give the second weapon to two soldiers and the third to the next; after
    // that `selectedGun` is left as spawned.
    for (std::size_t index = 0; index < std::min(buildings.size(), weapons.size()); ++index) {
        if (buildings[index] <= 0) continue;
        --buildings[index];
        unit.selectedGun = weapons[index]->name;
        break;
    }

    const auto soldier = body->Get<PlayerState>();
    soldier->isServerCtrl = true;
    soldier->selectGunTemp = unit.selectedGun;
    soldier->secondaryTemp = secondaryTemp;
    // The agent is off while the body is moved, and on again at its new place.
    soldier->nav->SetEnabled(false);
    body->SetPosition(position);
    soldier->nav->SetEnabled(true);
    body->SetActive(true);
    unit.obj = body;
    return soldier;
}
