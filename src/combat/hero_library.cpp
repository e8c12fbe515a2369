/*
 * Holds a fixed table of heroes, each a character with two weapons and some bonuses, and draws
 * random selections from it. The table is built on first use and shared as a constant from then
 * on. Each draw works on its own copy, so one draw takes nothing away from the next.
 */
#include "combat/hero_library.h"

#include "engine/math/random.h"

namespace {

enum Character : std::uint8_t { kRanger = 1, kSwat, kMercenary, kNorth, kDelta, kElite };

std::vector<HeroItem> ListHeroes() {
    struct Row {
        Character character;
        const char* primary;
        const char* secondary;
        HeroItem bonus;
    };
    const Row rows[] = {
        {kElite, "Destroyer", "Destroyer", {.damage = 1.75f}},
        {kNorth, "DOOM", "Shield", {.resistance = 0.6f, .ammo = 0.5f}},
        {kDelta, "BlackHole", "PushGun", {.ammo = 0.5f, .reload = 0.5f}},
        {kElite, "DOOM", "Shield", {.resistance = 0.6f, .ammo = 0.5f}},
        {kNorth, "AKM", "AKM", {.resistance = 0.5f, .damage = 1.5f, .regeneration = 2}},
        {kDelta, "SPAS12", "ChainGun", {.ammo = 0.5f, .reload = 0.7f}},
        {kElite, "FAL", "FAL", {.ammo = 0.75f, .reload = 0.6f}},
        {kRanger, "MGL", "DeathSaw", {.ammo = 1, .reload = 0.6f}},
        {kNorth, "VPR", "VPR", {.resistance = 0.5f, .ammo = 0.25f, .reload = 0.8f}},
        {kSwat, "TeslaGun", "TeslaGun", {.ammo = 0.25f}},
        {kSwat, "Napalm", "Napalm", {.ammo = 0.5f, .reload = 0.5f}},
        {kDelta, "M107", "M107", {.ammo = 0.25f, .reload = 0.6f}},
        {kRanger, "MP7", "MGL", {.ammo = 1, .downSpeed = 1.25f}},
        {kElite, "Burst16", "RailGun", {.ammo = 0.5f, .reload = 0.7f}},
        {kElite, "M50T", "M50T", {.ammo = 0.25f, .damage = 2}},
        {kMercenary, "FAL", "FAL", {.ammo = 0.75f, .reload = 0.6f}},
        {kMercenary, "M1014", "MGL", {.ammo = 0.5f, .reload = 0.2f}},
        {kRanger, "M32", "M32", {.ammo = 0.5f}},
        {kElite, "HK417", "TeslaGun", {.ammo = 0.5f, .reload = 0.6f}},
        {kDelta, "SPAS12", "SPAS12", {.ammo = 0.5f, .reload = 0.5f}},
        {kSwat, "UMP45", "L115A3", {.reload = 0.6f, .damage = 1.5f, .downSpeed = 2.5f}},
    };
    std::vector<HeroItem> heroes;
    for (const Row& row : rows) {
        // Bonuses that a row leaves out keep the defaults of HeroItem.
        HeroItem hero = row.bonus;
        // The index is the row's position, starting at 0, so inserting or moving a row renumbers
        // the heroes around it.
        hero.desIndex = static_cast<std::int32_t>(heroes.size());
        hero.character = row.character;
        hero.primaryWeapon = row.primary;
        hero.secondaryWeapon = row.secondary;
        heroes.push_back(hero);
    }
    return heroes;
}

}  // namespace

const std::vector<HeroItem>& HeroLibrary::Heroes() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const std::vector<HeroItem> heroes = ListHeroes();
    return heroes;
}

// Draws without repeating a row. Asking for more than the table holds returns the whole table in
// random order, and zero or less returns nothing.
std::vector<HeroItem> HeroLibrary::GetHeroItems(int amount) {
    std::vector<HeroItem> left = Heroes();
    std::vector<HeroItem> drawn;
    while (std::ssize(drawn) < amount && !left.empty()) {
        // Scaling by size - 1 keeps the index on an element for values from 0 to 1: with 21 heroes
        // left it runs from 0 to 20.
        const auto pick = left.begin() + RoundToInt(Random::Value() * static_cast<float>(left.size() - 1));
        drawn.push_back(*pick);
        left.erase(pick);
    }
    return drawn;
}
