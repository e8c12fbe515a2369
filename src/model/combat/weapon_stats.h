#pragma once

#include <cstdint>
#include <tuple>

/// A weapon's numbers as the host sends them to each player. Times are seconds, chances percent.
struct WeaponStats {
    /// Of one round, or of each pellet when `bullets` is above 1.
    float damage = 30;
    float fireRate = 0.1f;
    std::int32_t accuracy = 100;
    float knockBack = 0;
    float lagTime = 0.2f;
    std::int32_t ammo = 50;
    float reloadTime = 3;
    std::int32_t knockBackProb = 0;
    std::int32_t lagProb = 0;
    std::int32_t weight = 1;
    std::int32_t bullets = 1;
    std::int32_t maxAmmo = 10;

    auto Fields() {
        return std::tie(damage, fireRate, accuracy, knockBack, lagTime, ammo, reloadTime, knockBackProb, lagProb,
                        weight, bullets, maxAmmo);
    }
    bool operator==(const WeaponStats&) const = default;
};
