/*
 * Shows a pooled weapon turning on a stand, and gives it back once the stand is taken. The host
 * settles the place and the weapon's name and publishes both, and clients show the weapon from
 * those values. `DestroyThis` sets `willDestroy`, which `OnFrame` notices on each peer and answers
 * by emptying the stand.
 */
#include "combat/gun_standard.h"

#include "combat/guns.h"
#include "combat/object_pool.h"
#include "combat/weapons_manager.h"
#include "engine/math/random.h"
#include "match/data_temp.h"

namespace {

constexpr auto kClientDelay = 0.5s;
constexpr auto kLingerTime = 1s;
constexpr Vector3 kTurnPerFrame{0, 1, 0};

}  // namespace

void GunStandard::OnStart() {
    // The host sets `startPos` and `weaponName` in its own `OnStart`, so a client waits a little
    // before it reads them.
    if (!IsServer()) return After<&GunStandard::ShowWeapon>(kClientDelay);

    startPos = Position();
    const auto& weapons = WeaponsManager::weaponsManagerScript->weapons;
    if (weaponName->empty()) weaponName = weapons[Random::Range(0, static_cast<int>(weapons.size()))]->name;
    ShowWeapon();
    DataTemp::dataTemp->gunStandard.push_back(this);
}

void GunStandard::ShowWeapon() {
    // A name that belongs to no gun leaves the stand empty.
    if (!WeaponsManager::weaponsManagerScript->GunNamed(*weaponName)) return;
    const auto pool = ObjectPool::Named(*weaponName);
    const auto weapon = pool ? pool->GetObject() : nullptr;
    if (!weapon) return;

    weapon->SetParent(pool->Object(), SceneObject::Keep::LocalPlace);  // It may still hang in its last holder's hand.
    weapon->SetPose(startPos, kNoRotation);
    weapon->SetActive(true);
    weapon->Get<Guns>()->StartWeaponUnitDetect(weaponName);
    weapon->Get<Guns>()->SendGunStandardClass(this);
    gun = PoolLoan(weapon);
}

void GunStandard::OnFrame() {
    if (const auto weapon = gun.Copy()) weapon->Rotate(kTurnPerFrame);
    // `willDestroy` stays true, so `destroying` is latched here to let the rest run only once.
    if (!willDestroy || std::exchange(destroying, true)) return;

    // Otherwise a client's delayed call could still borrow a weapon after the stand has been
    // emptied.
    Cancel<&GunStandard::ShowWeapon>();
    gun.GiveBack();
    for (const auto& look : Object().Children()) look->SetActive(false);
    if (!IsServer()) return;
    std::erase(DataTemp::dataTemp->gunStandard, this);
    // The delay leaves clients time to receive `willDestroy` while the object still exists.
    Object().Destroy(kLingerTime);
}
