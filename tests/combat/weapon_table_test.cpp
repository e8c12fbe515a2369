/*
 * Checks the weapon table and the hero list as data, without running a match. Fixed positions are
 * compared with the keys other code counts on, and deliberately damaged copies of the table's text
 * must be rejected with the right line. Further tests bound the score a gun can earn by stunning
 * and make sure that heroes carry weapons the table knows.
 */
#include "content/combat/weapon_table.h"

#include <set>

#include "combat/hero_library.h"
#include "director/player_stats.h"
#include "engine/platform/data_node.h"
#include "support/engine_test.h"

namespace {

using content::WeaponNamed;
using content::WeaponTable;

TEST(WeaponTable, KeepsThePositionsThatTheGameReliesOn) {
    const std::pair<int, const char*> fixed[] = {{0, "UMP45"}, {1, "M870"},   {3, "L115A3"},
                                                 {6, "M107"},  {9, "M14EBR"}, {22, "RailGun"}};
    for (const auto& [index, key] : fixed) EXPECT_EQ(WeaponTable().at(index).key, key);

    for (const int index : {10, 40}) {
        EXPECT_EQ(WeaponTable().at(index).stats.weight, 1);
        EXPECT_EQ(WeaponTable().at(index).secondary, index == 40);
    }
    // Weapons at these positions must be plain guns, so reordering the table can break this
    // without any entry being wrong.
    for (const int handedToAI : {0, 1, 2, 3, 5, 6, 7, 9, 10, 11, 14, 19, 22, 28}) {
        EXPECT_FALSE(WeaponTable().at(handedToAI).projectile || WeaponTable().at(handedToAI).shield) << handedToAI;
    }
}

TEST(WeaponTable, AFaultyEntryIsNamedByFileAndLine) {
    const std::string table = *Files::Read(Files::Asset("weapons.toml"));
    // The line break in the first pattern keeps it from matching a longer number such as 0.12. The
    // others cover a duplicate key, an unknown projectile and a misspelt field.
    const std::pair<std::string, std::string> faults[] = {{"fireRate = 0.1\n", "fireRate = 0.05\n"},
                                                          {"key = \"M870\"", "key = \"UMP45\""},
                                                          {"projectile = \"Saw\"", "projectile = \"Spoon\""},
                                                          {"lifeSteal = ", "lifeStael = "}};
    for (const auto& [sound, faulty] : faults) {
        std::string text = table;
        const auto at = text.find(sound);
        // Counts the line breaks before the match, so text on the first line gives 1. The
        // replacement keeps the number of lines.
        const auto line = 1 + std::count(text.begin(), text.begin() + at, '\n');
        text.replace(at, sound.size(), faulty);
        EXPECT_THAT([&] { content::ReadWeapons(DataNode::Parse(text, "weapons.toml")); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(fmt::format("weapons.toml:{}:", line))));
    }
}

// A gun's push and stun earn score on every pellet that rolls them, whether or not the zombie dies of it.
TEST(WeaponTable, NoGunEarnsMoreByPushingAndStunningThanAFewTimesItsDamage) {
    // Many hits keep the rounding of a score from deciding the comparison.
    constexpr float kMostTimesTheDamage = 2.5f, kHits = 1000;
    for (const content::WeaponRow& gun : WeaponTable()) {
        if (gun.projectile || gun.shield) continue;
        const WeaponStats& numbers = gun.stats;
        // Average gain per hit: a push of 2 metres at 8 percent is worth 0.16, and the stun's
        // share is added likewise.
        const float stunPerHit = numbers.knockBack * static_cast<float>(numbers.knockBackProb) / 100 +
                                 numbers.lagTime * static_cast<float>(numbers.lagProb) / 100;
        const int fromDamage = PlayerStats{.damage = numbers.damage * kHits}.RoundScore();
        const int fromStun = PlayerStats{.stun = stunPerHit * kHits}.RoundScore();
        EXPECT_LE(fromStun, kMostTimesTheDamage * static_cast<float>(fromDamage)) << gun.key;
    }
}

TEST(HeroLibrary, DrawsEachHeroOnceAndAllOfThemCarryRegisteredWeapons) {
    EXPECT_TRUE(HeroLibrary::GetHeroItems(0).empty());
    EXPECT_EQ(HeroLibrary::GetHeroItems(3).size(), 3u);

    std::multiset<int> drawn;
    for (const HeroItem& hero : HeroLibrary::GetHeroItems(25)) {
        drawn.insert(hero.desIndex);
        EXPECT_NO_THROW((WeaponNamed(hero.primaryWeapon), WeaponNamed(hero.secondaryWeapon)));
    }
    // Asking for 25 yields the 21 there are. The multiset would keep repeats, so the same size as
    // a plain set proves that no hero came twice.
    EXPECT_EQ(drawn.size(), 21u);
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 21u);
}

}  // namespace
