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

    // Earlier rounds of the match. Nothing adds to them on the host, so there they stay 0.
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

    /// Clears this round's counters, and `isAlive`.
    void ResetStats();
    /// The score of this round's counters: a kill and a point of healing are worth 1, a head shot 0.1, a special
    /// zombie 5, a second of stun 0.25 and a point of damage 0.001, added up and then cut to a whole number. Money and
    /// assists do not count.
    int RoundScore() const;
    /// This round's score and, scored alike on their own, the earlier rounds'; it ranks the MVP, the heroes and the
    /// board. Very large numbers stop at the largest score.
    int MatchScore() const;

    auto Fields() {
        return std::tie(networkID, name, money, kill, assist, damage, stun, headShot, specialZombie, heal, moneyStack,
                        killStack, assistStack, damageStack, stunStack, headShotStack, specialZombieStack, healStack,
                        isAlive, extraWeight, isHero);
    }

    // Required of this class, though nothing in this program calls these.
    /// Forgets everything but the id.
    void Initialize();
};

/// `a` plus `b`, held within the range of `int`: a host may send any counts.
int SaturatingSum(int a, int b);
