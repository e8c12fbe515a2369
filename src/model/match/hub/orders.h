#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "combat/hero_item.h"
#include "engine/math/vector.h"

/// What a player's soldier is spawned with.
struct SoldierLoadout {
    std::string primary;
    std::string secondary;
    /// The share of damage taken away.
    float resistance = 0;
    /// A `PlayerState::CharacterType`.
    std::uint8_t specificity = 1;
    int perkFactor = 0;
    HeroItem heroItem;
};

/// A grenade as it leaves a player's hand.
struct GrenadeThrow {
    Vector3 startPos;
    Vector3 startRot;
    Vector3 cameraPos;
    Quaternion cameraRot;
    /// "Frag", "Incendiary" or "Molotov".
    std::string grenadeType;
};

struct SoldierSquadOrder {
    Vector3 targetPos;
    int buildAmount = 1;
    /// How many of each weapon the squad carries, by weapon index.
    std::vector<int> buildings;
    float resistance = 0;
    std::uint8_t specificity = 0;
    /// The key of the secondary weapon.
    std::string secondaryTemp;
    /// A placed squad's `controller`, an AI squad's `aiBehaviour`.
    std::uint8_t behaviour = 0;
};

struct ZombieSquadOrder {
    Vector3 targetPos;
    int buildAmount = 1;
    int zombieHP = 0;
    int zombieDamage = 0;
    int zombieSpeed = 0;
    std::uint8_t specificity = 0;
    int reward = 0;
    int strength = 0;
    int aggression = 0;
    Quaternion startRotation = kNoRotation;
    /// The player who may be given the zombies.
    std::uint32_t playerNetId = 0;
};

/// A hit on a zombie, for the score.
struct HitCredit {
    /// The players who dealt it, and who helped.
    std::uint32_t damageNetID = 0;
    std::uint32_t assistID = 0;
    int reward = 0;
    float damage = 0;
    float stunTime = 0;
    bool isKill = false;
    bool haveAssist = false;
    bool isHeadShoot = false;
    bool isSpecialZ = false;
};
