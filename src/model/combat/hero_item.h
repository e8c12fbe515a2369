#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

/// A hero's loadout. As constructed it is neutral, which is what every other unit carries.
struct HeroItem {
    /// Its line in `HeroItemDes`.
    std::int32_t desIndex = 0;
    std::string primaryWeapon = "DOOM";
    std::string secondaryWeapon = "DOOM";
    /// A `PlayerState::CharacterType`.
    std::uint8_t character = 1;
    /// The fraction of damage taken away.
    float resistance = 0;
    /// Extra reserve ammunition, as a fraction.
    float ammo = 0;
    /// Factors on the reload time and on the damage, stun and knock-back dealt.
    float reload = 1;
    float damage = 1;
    float downSpeed = 1;
    float knockback = 1;
    /// Health regained each second.
    std::int32_t regeneration = 0;

    static HeroItem Empty() { return {}; }

    auto Fields() {
        return std::tie(desIndex, primaryWeapon, secondaryWeapon, character, resistance, ammo, reload, damage,
                        downSpeed, knockback, regeneration);
    }
    bool operator==(const HeroItem&) const = default;
};

/// The heroes' descriptions in one language. Line k describes the hero whose `desIndex` is k; its
/// placeholders {0} to {6} take resistance, ammunition, reload, damage, stun and knock-back in
/// percent, and the regeneration.
struct HeroItemDes {
    std::vector<std::string> content;
};
