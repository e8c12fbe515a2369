// The two weapons of a soldier: taking them from their pools, switching, exchanging and giving them back.

#include "combat/gun_standard.h"
#include "combat/guns.h"
#include "combat/object_pool.h"
#include "combat/weapons_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "units/local_player.h"
#include "units/player_state.h"
#include "units/unit_sync.h"

namespace {

// `KnownWeapon` gives this key out unchecked, so it needs a gun and a pool of its own.
constexpr const char* kFallbackWeapon = "UMP45";
constexpr std::string_view kShield = "Shield";
constexpr std::string_view kSniperWeapons[] = {"L115A3", "M107", "RailGun", "M14EBR"};
constexpr std::string_view kLaunchers[] = {"MGL", "M50T", "Napalm", "Destroyer", "M79", "M32"};
/// These soften the hits on their holder, and heal it.
constexpr std::string_view kGuardWeapons[] = {"DOOM", kShield};

constexpr Seconds kShieldRaiseTime = 0.1s;
constexpr Seconds kPerksApply = 0.2s;

bool IsAmong(std::span<const std::string_view> keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

/// A key may come from a client, and other pools have names too.
bool IsWeaponKey(std::string_view key) {
    return WeaponsManager::weaponsManagerScript->GunNamed(key) && ObjectPool::Named(key);
}

// Does nothing for a weapon without a box collider.
void SetBlocking(const Guns& weapon, bool blocking) {
    if (const auto plate = weapon.Object().Get<BoxCollider>()) plate->SetEnabled(blocking);
}

// Puts a weapon out of use but leaves it in its slot, with its rounds.
void Holster(Guns& weapon) {
    weapon.isEnable = false;
    weapon.ForceStopFire();
    weapon.SetVisible(false);
    SetBlocking(weapon, false);
}

}  // namespace

std::string PlayerState::KnownWeapon(const std::string& key) { return IsWeaponKey(key) ? key : kFallbackWeapon; }

bool PlayerState::IsSniper(std::string_view key) { return IsAmong(kSniperWeapons, key); }

bool PlayerState::CheckSniper(std::uint8_t weaponIndex) const { return IsSniper(KeyIn(weaponIndex)); }

bool PlayerState::CheckMeleeWeapon(std::uint8_t weaponIndex) const { return KeyIn(weaponIndex) == kShield; }

bool PlayerState::CheckExcludeWeaponOfAutoFire(std::uint8_t weaponIndex) const {
    return IsAmong(kLaunchers, KeyIn(weaponIndex));
}

bool PlayerState::HoldsGuardWeapon() const { return IsAmong(kGuardWeapons, KeyIn(currentGun)); }

// Makes both keys valid before weapons are taken by them, since `TakeWeapon` does not check that a
// key has a pool.
void PlayerState::SettleLoadout() {
    slots[kPrimary].loadoutKey = selectGunTemp = KnownWeapon(selectGunTemp);
    slots[kSecondary].loadoutKey = secondaryTemp = KnownWeapon(secondaryTemp);
}

// Takes a weapon from its pool and fits it to this soldier. It is neither drawn nor holstered yet,
// so the caller follows with `Draw` or `Holster`.
Guns& PlayerState::TakeWeapon(std::uint8_t slot) {
    const std::string& key = KeyIn(slot);
    gun = ObjectPool::Named(key)->GetObject();
    gun->SetParent(key == kShield ? shield : hand, SceneObject::Keep::LocalPlace);
    gun->SetLocalPose(kZero, kNoRotation);
    // Moves the whole weapon so that its "IK" point lies on the soldier's: if it is 0.1 too far
    // left, the weapon goes 0.1 to the right. The parent and the local pose must be set before, as
    // they would move it again.
    gun->SetPosition(gun->Position() + (iK->Position() - gun->Find("IK")->Position()));
    gun->SetActive(true);

    Guns& weapon = *gun->Get<Guns>();
    weapon.isServerCtrl = isServerCtrl;
    weapon.unitNetID = unitNetID;
    weapon.PlayerStateMessage(animator, this);
    if (!aiControlled) weapon.TurnToPlayerControl();
    slots[slot].weapon = weapon;
    return weapon;
}

// Holsters whatever else the slots hold, so that one weapon at a time is enabled, and makes this
// one the target of all calls through `gunScript`.
void PlayerState::Draw(Guns& weapon) {
    for (const WeaponSlots::Slot& slot : slots) {
        if (slot.weapon && slot.weapon != &weapon) Holster(*slot.weapon);
    }
    const bool isShield = weapon.Object().name == kShield;
    gunScript = weapon;
    weapon.isEnable = true;
    weapon.SetVisible(true);
    SetBlocking(weapon, isShield);
    animator->SetBool("shield", isShield);
    currentGunType = isShield ? kShield : "Normal";
}

// Empties the slot first, so a second call finds nothing to return. The weapon is silenced and
// hidden before it goes back.
void PlayerState::ReturnWeapon(std::uint8_t slot) {
    const auto weapon = std::exchange(slots[slot].weapon, nullptr);
    if (!weapon) return;
    Holster(*weapon);
    SceneObject& object = weapon->Object();
    object.SetActive(false);
    // The pool is found by the object's own name, because `ReplaceWeapon` has already written the
    // new key.
    object.SetParent(ObjectPool::Named(object.name)->Object(), SceneObject::Keep::LocalPlace);
    // Someone else may take it from now on.
    if (gunScript == weapon) gunScript = nullptr;
    if (gun == &object) gun = nullptr;
}

// The ammunition is settled only now, as restoring or counting it needs both weapons. A soldier
// whose rounds are restored gets neither the spawn ammunition nor the call for the ranger's extra.
void PlayerState::CreatSecondaryWeapon() {
    Holster(TakeWeapon(kSecondary));
    if (!RestorePlayerAmmo()) {
        GiveSpawnAmmo();
        After<&PlayerState::RangerCollectAmmo>(kPerksApply);
    }
    After<&PlayerState::MercenaryInitialHp>(kPerksApply);
}

// Each level adds 2 to full health, so level 5 adds 10. Current health is set to the new maximum
// as well.
void PlayerState::MercenaryInitialHp() {
    constexpr float kHealthPerLevel = 2;
    if (characterType == CharacterType::Mercenary)
        hp = hpDefault = kFullHealth + kHealthPerLevel * static_cast<float>(perkFactor);
}

void PlayerState::SwitchWeapon(std::uint8_t switchType) {
    const auto weapon = WeaponIn(switchType);
    // Nothing happens before the second weapon has come, or when the wanted one is already in
    // hand.
    if (!weapon || !WeaponIn(kSecondary) || weapon->isEnable) return;
    // This must come before `Draw`, which points `gunScript` at the new weapon.
    gunScript->ForceStopReload();
    Draw(*weapon);
    if (CheckMeleeWeapon(switchType)) {
        // Only the look is delayed while the arm comes up; `Draw` has already switched on the
        // shield's collider.
        weapon->SetVisible(false);
        Restart<&PlayerState::ShieldMeshRendererEnable>(kShieldRaiseTime);
    }
    animator->Play("SwitchWeapon");
}

// Shows what is in hand by now. After a quick switch away that is the other weapon, and the
// holstered shield stays hidden.
void PlayerState::ShieldMeshRendererEnable() { gunScript->SetVisible(true); }

// The stand is remembered for any soldier, but the offer is raised only for the one this peer's
// player controls.
void PlayerState::DetectWeapon(const std::string& replaceTarget, Ref<GunStandard> stand) {
    gunStandard = stand;
    if (!aiControlled && LocalPlayer::soldier == &Object()) weaponOffered.Raise(replaceTarget);
}

// Exchanges the weapon in hand. Each copy changes its key and its weapon; the host's copy also
// updates the record and leaves the old weapon on a stand where the new one was.
void PlayerState::ReplaceWeapon(const std::string& replaceTarget) {
    if (isDead || !IsWeaponKey(replaceTarget)) return;
    const std::uint8_t slot = currentGun;
    const std::string oldKey = std::exchange(slot == kPrimary ? selectGunTemp : secondaryTemp, replaceTarget);
    if (isServerCtrl) {
        if (unitSyncScript)
            (slot == kPrimary ? unitSyncScript->selectedGun : unitSyncScript->secondaryGun) = replaceTarget;
        // Taking the stand out of the field keeps a later call from using it twice. Without a
        // stand, the weapon changes and nothing is left behind.
        if (const auto stand = std::exchange(gunStandard, nullptr)) {
            WeaponsManager::weaponsManagerScript->CreatGunStandard(oldKey, stand->startPos);
            stand->DestroyThis();
        }
    }
    // A second weapon that is yet to come will be the new one.
    const auto old = WeaponIn(slot);
    if (!old) return;
    // The order matters: the rounds are read while the old weapon is in its slot, and the reload
    // is stopped before `ReturnWeapon` clears `gunScript`.
    slots.NoteExchange(slot);
    gunScript->ForceStopReload();
    ReturnWeapon(slot);
    Draw(TakeWeapon(slot));
    animator->Play("SwitchWeapon");
}

void PlayerState::ServerSendHitMessage(const std::string& hitTag, Vector3 hitPos, Vector3 hitNor, std::uint8_t bullet,
                                       std::uint8_t roundType) const {
    if (unitSyncScript)
        unitSyncScript->ToAll<&UnitSync::RpcServerSendHitMsg>(hitTag, hitPos, hitNor, bullet, roundType);
}

// A hit that arrives while no weapon is in hand is dropped.
void PlayerState::ClientReciveHitMessage(const std::string& hitTag, Vector3 hitPos, Vector3 hitNor, std::uint8_t bullet,
                                         std::uint8_t roundType) const {
    if (gunScript) gunScript->ClientFireSim(hitTag, hitPos, hitNor, bullet, roundType);
}
