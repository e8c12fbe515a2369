#pragma once

#include <array>
#include <cstdint>
#include <vector>

/// The rules of a round, with their defaults. Times are seconds.
struct Rules {
    /// Also the numbering of `DataBase::gameMode`.
    enum class Preset { CheckPoint, Survival, Evacuation, Infection, Sandbox };
    enum class VictoryT { ZbWipedOut, HuCaptured, HuEvacuated };
    enum class DefeatT { HuWipedOut };

    /// Values of `spawnLoc`.
    enum SpawnLocation { kAllSpawnPoints, kSystemSpawnPointsOnly, kPlacedSpawnPointsOnly };
    /// Values of `ammo`.
    enum Ammunition { kNormalAmmo, kFreeShots, kFreeReloads, kNoReserve, kDoubleReserve };

    /// A total of units this large has no end: the rules window offers it for modes that go on until the clock or the
    /// soldiers run out, and no round spawns more than a few hundred.
    static constexpr int kEndlessTotal = 9999;
    static constexpr int zbTypeAmount = 5;
    static constexpr int huTypeAmount = 5;
    template <class T>
    using PerZombieType = std::array<T, zbTypeAmount>;
    template <class T>
    using PerSoldierType = std::array<T, huTypeAmount>;

    // Clients are sent these four; on them every other rule keeps its default.
    bool infection = false;     ///< A killed human rises as a zombie.
    std::uint8_t timeover = 0;  ///< The wave's result when the clock runs out; 0 for no time limit.
    bool showHp = false;        ///< Zombies show health bars.
    int weightGrow = 0;         ///< Loadout weight added each wave.

    int time = 300;
    int spawnLoc = kAllSpawnPoints;
    int maxUnitsAmount = 50;  ///< Living soldiers and zombies together.
    std::vector<VictoryT> victoryTrigger;
    std::vector<DefeatT> defeatTrigger;
    int weaponSpawn = 0;        ///< Ammunition cases.
    bool freeSpawnUnit = true;  ///< The host places units, instead of choosing a loadout and taking one over.
    int heroAmount = 0;
    bool advancedZombieAI = false;
    int ammo = kNormalAmmo;
    float difficulty = 0;  ///< The share by which zombies grow with each victory level.

    // The flow of each side: first delay, units in a round, units in a burst and alive at once, pause between bursts.
    int zbStartTime = 0;
    int zbTotalAmount = 1;
    int zbAmountPerWave = 0;
    int zbSpawnRate = 1;
    int huStartTime = 0;
    int huTotalAmount = 1;
    int huAmountPerWave = 0;
    int huSpawnRate = 1;

    PerZombieType<int> zbHp{};
    PerZombieType<int> zbDamage{};
    PerZombieType<int> zbSpeed{};
    PerZombieType<int> zbStrength{};
    PerZombieType<int> zbReward{};
    PerZombieType<std::uint8_t> zbSpecificity{};
    PerZombieType<std::uint8_t> zbAggression{};
    PerZombieType<int> zbAmount{};     ///< Still to spawn: runs down during a round.
    PerZombieType<int> zbSpawnProb{};  ///< Percent.

    PerSoldierType<int> huWeapon{};  ///< An index of the weapon registry.
    PerSoldierType<int> huWeaponSec{};
    PerSoldierType<float> huResistance{};
    PerSoldierType<std::uint8_t> huSpecificity{};
    PerSoldierType<std::uint8_t> huAiBehaviour{};
    PerSoldierType<int> huAmount{};
    PerSoldierType<int> huSpawnProb{};

    bool Has(VictoryT trigger) const;
    bool Has(DefeatT trigger) const;
    bool IsCheckPointMode() const { return Has(VictoryT::HuCaptured); }
    bool IsEvacuationMode() const { return Has(VictoryT::HuEvacuated); }
};
