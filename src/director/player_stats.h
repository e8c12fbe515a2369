#pragma once

#include <cstdint>
#include <string>
#include <tuple>

/// One player's statistics in a match. The host keeps them and sends them to everybody each second.
struct PlayerStats {
    std::uint32_t networkID = 0;  ///< Of the player's hub.
    std::string name = "Player";

    // This round.
    int money = 0;
    int kill = 0;
    int assist = 0;
    float damage = 0;
    float stun = 0;  ///< Seconds.
    int headShot = 0;
    int specialZombie = 0;
    int heal = 0;

    // Earlier rounds, as far as `StackStats` has added them up.
    int moneyStack = 0;
    int killStack = 0;
    int assistStack = 0;
    float damageStack = 0;
    float stunStack = 0;
    int headShotStack = 0;
    int specialZombieStack = 0;
    int healStack = 0;

    bool isAlive = false;
    int extraWeight = 0;  ///< Loadout weight earned by surviving won waves.
    bool isHero = false;

    /// Forgets everything but the id.
    void Initialize();
    /// Clears this round's counters, and `isAlive`.
    void ResetStats();
    /// Adds this round's counters to the totals.
    void StackStats();

    auto Fields() {
        return std::tie(networkID, name, money, kill, assist, damage, stun, headShot, specialZombie, heal, moneyStack,
                        killStack, assistStack, damageStack, stunStack, headShotStack, specialZombieStack, healStack,
                        isAlive, extraWeight, isHero);
    }
};
