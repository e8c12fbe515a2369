/*
 * Keeps what the dropdowns choose until something is placed. Most handlers store an option's index
 * or the number in its text in a field of the menu, while the spawn type and the forced spawn go
 * to the shared DataTemp. A timer started by OnStart locks the choice of unit type on clients once
 * the match is ready.
 */
#include "player/unit_spawn_menu.h"

#include "engine/ui/dropdown.h"
#include "framework/core/text_rules.h"
#include "match/data_temp.h"
#include "net/behaviour.h"

namespace {

constexpr float kResistanceStep = 0.1f;
constexpr int kZombieSpeeds[] = {1, 4, 9};

// Reads the option's text, not its index, so the numbers offered can change without code. A text
// that is no number replaces the old value with the fallback.
int SelectedNumber(const Dropdown& dropdown, int fallback) {
    if (const auto number = Lattice::TextRules::ParseInt(dropdown.SelectedText())) return *number;
    Log::Error("Can't parse the string to int");
    return fallback;
}

std::uint8_t SelectedByte(const Dropdown& dropdown) { return static_cast<std::uint8_t>(dropdown.Value()); }

}  // namespace

void UnitSpawnMenu::OnStart() { Every<&UnitSpawnMenu::DisableUnitTypeUI>(0.1s, 0.1s); }

// Asked every 0.1 s until `allReady`, then cancels itself; on a server it ends without locking
// anything.
void UnitSpawnMenu::DisableUnitTypeUI() {
    if (!DataTemp::dataTemp->allReady) return;
    if (!net::IsServer()) unitTypeUI->interactable = false;
    Cancel<&UnitSpawnMenu::DisableUnitTypeUI>();
}

void UnitSpawnMenu::ChangeUnitType(const Dropdown& dropdown) {
    // In the order of UnitType, since the same index picks both the type and its panel. An index
    // past the last panel changes neither.
    const Ref<SceneObject> panels[] = {soldierMenu, zombieMenu, spawnerMenu, obstacleMenu};
    if (dropdown.Value() >= std::ssize(panels)) return;
    unitType = static_cast<UnitType>(dropdown.Value());
    for (int i = 0; i < std::ssize(panels); ++i) panels[i]->SetActive(i == dropdown.Value());
}

void UnitSpawnMenu::ChangeWeapon(const Dropdown& dropdown) { weapon = dropdown.Value(); }
void UnitSpawnMenu::ChangeWeaponSec(const Dropdown& dropdown) { weaponSec = dropdown.Value(); }
void UnitSpawnMenu::ChangeController(const Dropdown& dropdown) { controller = SelectedByte(dropdown); }
void UnitSpawnMenu::ChangeResistance(const Dropdown& dropdown) {
    // Option 3 gives 0.3.
    resistance = static_cast<float>(dropdown.Value()) * kResistanceStep;
}
void UnitSpawnMenu::ChangeSoldierSpecificity(const Dropdown& dropdown) { huSpecificity = SelectedByte(dropdown); }

void UnitSpawnMenu::ChangeZombieHp(const Dropdown& dropdown) { zbHp = SelectedNumber(dropdown, 50); }
void UnitSpawnMenu::ChangeZombieDamage(const Dropdown& dropdown) { zbDamage = SelectedNumber(dropdown, 1); }
void UnitSpawnMenu::ChangeZombieStrength(const Dropdown& dropdown) { zbStrength = SelectedNumber(dropdown, 0); }
void UnitSpawnMenu::ChangeZombieReward(const Dropdown& dropdown) { zbReward = SelectedNumber(dropdown, 50); }
void UnitSpawnMenu::ChangeZombieSpecificity(const Dropdown& dropdown) { zbSpecificity = SelectedByte(dropdown); }
void UnitSpawnMenu::ChangeZombieAggression(const Dropdown& dropdown) { zbAggression = SelectedByte(dropdown); }

void UnitSpawnMenu::ChangeZombieSpeed(const Dropdown& dropdown) {
    // The options stand for 1, 4 and 9; a later one keeps the speed as it was.
    if (dropdown.Value() < std::ssize(kZombieSpeeds)) zbSpeed = kZombieSpeeds[dropdown.Value()];
}

void UnitSpawnMenu::ChangeForceSpawn(const Dropdown& dropdown) {
    // The first option switches it on, the others off.
    DataTemp::dataTemp->forceSpawn = dropdown.Value() == 0;
}
void UnitSpawnMenu::ChangeSpawnType(const Dropdown& dropdown) { DataTemp::dataTemp->spawnType = dropdown.Value(); }
void UnitSpawnMenu::ChangeObstacleType(const Dropdown& dropdown) { obstacleType = dropdown.Value(); }
