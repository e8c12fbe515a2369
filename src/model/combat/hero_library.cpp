/*
 * Builds the table of heroes once and draws random loadouts from it. ListHeroes joins each row's
 * bonus with its character and weapons, and numbers it by its place. Heroes keeps that list for
 * the rest of the program, and GetHeroItems draws from a copy, so the shared list stays whole.
 */
#include "combat/hero_library.h"

#include "engine/math/random.h"

namespace {

// Counting starts at 1, so kSwat is 2 and kElite is 6. The values go into HeroItem::character and
// have to agree with PlayerState::CharacterType.
enum Character : std::uint8_t { kRanger = 1, kSwat, kMercenary, kNorth, kDelta, kElite };

std::vector<HeroItem> ListHeroes() {
    struct Row {
        Character character;
        const char* primary;
        const char* secondary;
        HeroItem bonus;
    };
    // A row's place becomes its desIndex, which selects its line in HeroItemDes, so inserting or
    // moving a row shifts the descriptions of others. Bonus fields that are left out stay neutral,
    // and those given must follow the order in HeroItem.
    const Row rows[] = {
        {kElite, "Destroyer", "Destroyer", {.damage = 1.75f}},                            // DoubleDestroyer
        {kNorth, "DOOM", "Shield", {.resistance = 0.6f, .ammo = 0.5f}},                   // Berserker
        {kDelta, "BlackHole", "PushGun", {.ammo = 0.5f, .reload = 0.5f}},                 // Supporter
        {kElite, "DOOM", "Shield", {.resistance = 0.6f, .ammo = 0.5f}},                   // Berserker2
        {kNorth, "AKM", "AKM", {.resistance = 0.5f, .damage = 1.5f, .regeneration = 2}},  // DoubleAKM
        {kDelta, "SPAS12", "ChainGun", {.ammo = 0.5f, .reload = 0.7f}},                   // SpasChain
        {kElite, "FAL", "FAL", {.ammo = 0.75f, .reload = 0.6f}},                          // DoubleFal
        {kRanger, "MGL", "DeathSaw", {.ammo = 1, .reload = 0.6f}},                        // SawMedic
        {kNorth, "VPR", "VPR", {.resistance = 0.5f, .ammo = 0.25f, .reload = 0.8f}},      // Vampire
        {kSwat, "TeslaGun", "TeslaGun", {.ammo = 0.25f}},                                 // DoubleTesla
        {kSwat, "Napalm", "Napalm", {.ammo = 0.5f, .reload = 0.5f}},                      // DoubleNapalm
        {kDelta, "M107", "M107", {.ammo = 0.25f, .reload = 0.6f}},                        // DoubleM107
        {kRanger, "MP7", "MGL", {.ammo = 1, .downSpeed = 1.25f}},                         // MP7Medic
        {kElite, "Burst16", "RailGun", {.ammo = 0.5f, .reload = 0.7f}},                   // BurstRailGun
        {kElite, "M50T", "M50T", {.ammo = 0.25f, .damage = 2}},                           // DoubleM50T
        {kMercenary, "FAL", "FAL", {.ammo = 0.75f, .reload = 0.6f}},                      // DoubleFalMer
        {kMercenary, "M1014", "MGL", {.ammo = 0.5f, .reload = 0.2f}},                     // M1014FastReload
        {kRanger, "M32", "M32", {.ammo = 0.5f}},                                          // DoubleM32
        {kElite, "HK417", "TeslaGun", {.ammo = 0.5f, .reload = 0.6f}},                    // HK417Tesla
        {kDelta, "SPAS12", "SPAS12", {.ammo = 0.5f, .reload = 0.5f}},                     // DoubleSpas12
        {kSwat, "UMP45", "L115A3", {.reload = 0.6f, .damage = 1.5f, .downSpeed = 2.5f}},  // UMP45AWM
    };
    std::vector<HeroItem> heroes;
    for (const Row& row : rows) {
        HeroItem hero = row.bonus;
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
    static const std::vector<HeroItem> heroes = ListHeroes();
    return heroes;
}

std::vector<HeroItem> HeroLibrary::GetHeroItems(int amount) {
    std::vector<HeroItem> left = Heroes();
    std::vector<HeroItem> drawn;
    // An amount of zero or less gives an empty list, and one above the number of heroes gives them
    // all in random order.
    while (std::ssize(drawn) < amount && !left.empty()) {
        // Scaling by size - 1 keeps the pick inside the list: with 21 heroes left, a value of 0.5
        // picks index 10 and a value of 1 picks index 20, the last.
        const auto pick = left.begin() + RoundToInt(Random::Value() * static_cast<float>(left.size() - 1));
        drawn.push_back(*pick);
        // Taking the hero out of the copy is what keeps the draws different.
        left.erase(pick);
    }
    return drawn;
}
