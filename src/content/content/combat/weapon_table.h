#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/projectile_type.h"
#include "combat/weapon_stats.h"

class DataNode;

namespace content {

/// One entry of assets/weapons.toml, which explains the fields.
struct WeaponRow {
    enum class Beam { None, Rail, Lightning };

    std::string key;
    std::string family;
    WeaponStats stats;
    int recoil = 1;
    bool secondary = false;
    std::string report;
    float pitch = 1;
    /// None for a weapon that hits at once.
    std::optional<ProjectileType> projectile;
    Beam beam = Beam::None;
    std::string muzzle;
    bool shield = false;
    bool gatling = false;
    bool incendiaryRounds = false;
    bool lifeSteal = false;
    bool lifeLost = false;
    bool consumeByTime = false;
    bool chainLightning = false;
};

/// Every weapon in registry order, read once.
const std::vector<WeaponRow>& WeaponTable();
/// Throws for an unknown key.
const WeaponRow& WeaponNamed(std::string_view key);
/// Throws a `DataError` for a faulty entry.
std::vector<WeaponRow> ReadWeapons(const DataNode& file);

}  // namespace content
