#pragma once

#include <cstdint>

#include "engine/scene/component.h"

class Dropdown;

/// The options of the next thing that a Sandbox host places.
class UnitSpawnMenu : public Component {
public:
    static inline Ref<UnitSpawnMenu> unitSpawnMenuScript;

    enum class UnitType : std::int32_t { Soldier, Zombie, Spawner, Obstacle };
    /// The `controller` that places the host's own soldier instead of a squad.
    static constexpr std::uint8_t kOwnSoldier = 3;

    // Set by the scene
    Ref<SceneObject> soldierMenu, zombieMenu, spawnerMenu, obstacleMenu;
    Ref<Dropdown> unitTypeUI;

    UnitType unitType = UnitType::Soldier;
    /// Indices of the weapon registry.
    int weapon = 0;
    int weaponSec = 1;
    /// The squad's behaviour.
    std::uint8_t controller = 0;
    float resistance = 0;
    std::uint8_t huSpecificity = 0;
    int zbHp = 100;
    int zbDamage = 5;
    int zbSpeed = 1;
    int zbStrength = 6;
    int zbReward = 50;
    std::uint8_t zbSpecificity = 0;
    std::uint8_t zbAggression = 0;
    int obstacleType = 0;

    // The handlers of the dropdowns
    void ChangeUnitType(const Dropdown& dropdown);
    void ChangeWeapon(const Dropdown& dropdown);
    void ChangeWeaponSec(const Dropdown& dropdown);
    void ChangeController(const Dropdown& dropdown);
    void ChangeResistance(const Dropdown& dropdown);
    void ChangeSoldierSpecificity(const Dropdown& dropdown);
    void ChangeZombieHp(const Dropdown& dropdown);
    void ChangeZombieDamage(const Dropdown& dropdown);
    void ChangeZombieSpeed(const Dropdown& dropdown);
    void ChangeZombieStrength(const Dropdown& dropdown);
    void ChangeZombieReward(const Dropdown& dropdown);
    void ChangeZombieSpecificity(const Dropdown& dropdown);
    void ChangeZombieAggression(const Dropdown& dropdown);
    void ChangeForceSpawn(const Dropdown& dropdown);
    void ChangeSpawnType(const Dropdown& dropdown);
    void ChangeObstacleType(const Dropdown& dropdown);

private:
    void OnWake() override { unitSpawnMenuScript = this; }
    void OnStart() override;
    void DisableUnitTypeUI();
};
