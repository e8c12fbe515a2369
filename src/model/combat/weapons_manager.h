#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Guns;

/// The registry of weapons, and the host's placing of stands and ammunition cases.
class WeaponsManager : public Component {
public:
    static inline Ref<WeaponsManager> weaponsManagerScript;

    Template gunStandard;
    Template ammoCase;
    /// Inactive objects in registry order, each named by its key and carrying a `Guns` with its numbers.
    std::vector<Ref<SceneObject>> weapons;

    /// The entry at a weapon index, or of a key; empty when there is none.
    Ref<Guns> GunAt(int index) const;
    Ref<Guns> GunNamed(std::string_view key) const;

    /// On the host, puts up a stand with that weapon, or with a random one for an empty name.
    void CreatGunStandard(const std::string& weaponName, Vector3 spawnPos);
    /// As many cases, each at a way point of its own.
    void SystemSpawnAmmoCase();

    // Required of this class, though nothing in this program calls these.
    /// As many stands along the way points as the rule `weaponSpawn` says.
    void SystemSpawnWeapon();

private:
    void OnWake() override { weaponsManagerScript = this; }
};
