#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/scene/ref.h"

class ObjectPool;

/// By `PlayerState::CharacterType`.
constexpr std::array<std::string_view, 7> kSoldierPools = {"Soldiers", "Military",   "SWAT", "Mercenary",
                                                           "North",    "DeltaForce", "Elite"};

struct ZombieModelKey {
    /// As it travels in a unit's record.
    std::string_view mutantType;
    std::string_view pool;
};
/// The three common zombies, then the other kinds in the order of `EnemyState::EnemyType`.
constexpr std::array<ZombieModelKey, 8> kZombieModels = {{
    {"Normal1", "ZombieAA_V1"},
    {"Normal2", "ZombieAA_V2"},
    {"Normal3", "ZombieAA_V3"},
    {"Stealth", "Zombie_Stealth"},
    {"Dark", "Mutant_Dark"},
    {"Nightmare", "Mutant_Nightmare"},
    {"Corroded", "Mutant_Corroded"},
    {"Crawler", "Mutant_Crawler"},
}};

/// Both are empty for a key that names no pool.
Ref<ObjectPool> SoldierPool(std::uint8_t specificity);
Ref<ObjectPool> ZombiePool(std::string_view mutantType);

/// The model for a squad's zombie kind: any common one for 0, the crawler for an unknown kind.
std::string_view ChooseMutantType(std::uint8_t kind);
