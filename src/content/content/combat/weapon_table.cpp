/*
 * Reads weapon entries from a data file into checked rows and serves them as one table.
 * `ReadWeapons` passes each entry to `ReadRow`, which takes the numbers from `ReadStats`, and an
 * entry that breaks a rule fails at a node of the file. `WeaponTable` does this on first use and
 * keeps the rows until the program ends, so other code may hold references to them.
 */
#include "content/combat/weapon_table.h"

#include <algorithm>

#include "content/sounds/sounds.h"
#include "engine/platform/data_node.h"

namespace content {
namespace {

/// The host lets a shot through this early, so a faster gun would have no rate limit at all.
constexpr float kLeastFireRate = 0.05f;
constexpr int kMost = 100000;

// Ammunition may be 0, but weight starts at 1. A missing `bullets` counts as one pellet.
WeaponStats ReadStats(const DataNode& entry) {
    const WeaponStats stats{.damage = entry["damage"].Number(),
                            .fireRate = entry["fireRate"].Number(),
                            .accuracy = entry["accuracy"].Int(0, 100),
                            .knockBack = entry["knockBack"].Number(),
                            .lagTime = entry["lagTime"].Number(),
                            .ammo = entry["ammo"].Int(0, kMost),
                            .reloadTime = entry["reloadTime"].Number(),
                            .knockBackProb = entry["knockBackProb"].Int(0, 100),
                            .lagProb = entry["lagProb"].Int(0, 100),
                            .weight = entry["weight"].Int(1, kMost),
                            .bullets = entry.Find("bullets") ? entry["bullets"].Int(1, 255) : 1,
                            .maxAmmo = entry["maxAmmo"].Int(0, kMost)};
    // The limit itself is refused too: a rate of exactly 0.05 fails.
    if (stats.fireRate <= kLeastFireRate) entry["fireRate"].Fail("fireRate must be above 0.05");
    return stats;
}

WeaponRow ReadRow(const DataNode& entry) {
    // A field that is read below but not listed here would be refused in the file, so a new field
    // needs both.
    entry.AllowOnly({"key",        "family",   "secondary",     "weight",        "damage",        "bullets",
                     "fireRate",   "recoil",   "accuracy",      "knockBack",     "knockBackProb", "lagTime",
                     "lagProb",    "ammo",     "maxAmmo",       "reloadTime",    "report",        "pitch",
                     "projectile", "beam",     "muzzle",        "shield",        "gatling",       "incendiaryRounds",
                     "lifeSteal",  "lifeLost", "consumeByTime", "chainLightning"});
    // Called only for its check; the row keeps the family as text.
    entry["family"].Choice(
        {"pistol", "smg", "rifle", "shotgun", "sniper", "machine_gun", "launcher", "energy", "shield"});
    // Without a `report` the family's name serves as the sound, so a plain "rifle" entry needs a
    // sound named "rifle".
    WeaponRow row{.key = entry["key"].Text(),
                  .family = entry["family"].Text(),
                  .stats = ReadStats(entry),
                  .recoil = entry["recoil"].Int(0, 45),
                  .secondary = entry.FlagOr("secondary", false),
                  .report = entry.TextOr("report", entry["family"].Text()),
                  .pitch = entry.NumberOr("pitch", 1),
                  .muzzle = entry.TextOr("muzzle", ""),
                  .shield = entry.FlagOr("shield", false),
                  .gatling = entry.FlagOr("gatling", false),
                  .incendiaryRounds = entry.FlagOr("incendiaryRounds", false),
                  .lifeSteal = entry.FlagOr("lifeSteal", false),
                  .lifeLost = entry.FlagOr("lifeLost", false),
                  .consumeByTime = entry.FlagOr("consumeByTime", false),
                  .chainLightning = entry.FlagOr("chainLightning", false)};
    if (const DataNode* beam = entry.Find("beam")) {
        // The position in the list is cast to the enum, so both must keep the same order:
        // "lightning" is at 2, which is `Beam::Lightning`.
        row.beam = static_cast<WeaponRow::Beam>(beam->Choice({"none", "rail", "lightning"}));
    }
    if (const DataNode* kind = entry.Find("projectile")) {
        // These names must stand in the order of `ProjectileType`, or a weapon would launch
        // another kind.
        row.projectile = static_cast<ProjectileType>(
            kind->Choice({"Grenade", "InGrenade", "Plasma", "DarkSphere", "Incendiary", "Flame", "M79Grenade", "Rocket",
                          "Mine", "MedicGrenade", "BlackHole", "FireBall", "PushBall", "Saw", "Molotov"}));
        // As a missing `bullets` counts as 1, this fails only where the field is present.
        if (row.stats.bullets != 1) entry["bullets"].Fail("a projectile weapon has one pellet");
        if (row.muzzle.empty()) kind->Fail("a projectile weapon needs a muzzle to launch from");
    }
    // Shields are exempt because `BuildGun` returns before it gives them a report.
    if (!row.shield && std::ranges::count(SoundNames(), row.report) == 0) {
        entry.Fail("no sound is named \"" + row.report + "\"");
    }
    return row;
}

}  // namespace

std::vector<WeaponRow> ReadWeapons(const DataNode& file) {
    file.AllowOnly({"weapon"});
    std::vector<WeaponRow> rows;
    for (const DataNode& entry : file["weapon"].Items()) {
        WeaponRow row = ReadRow(entry);
        // Only earlier rows are compared, so of two entries with the same key the second is
        // blamed. The check has to precede the move, which takes the key out of `row`.
        if (std::ranges::count(rows, row.key, &WeaponRow::key) > 0) entry["key"].Fail("this key is already taken");
        rows.push_back(std::move(row));
    }
    return rows;
}

const std::vector<WeaponRow>& WeaponTable() {
    // If loading throws, the static stays uninitialised and the next call tries again.
    static const auto rows = ReadWeapons(DataNode::Load(Files::Asset("weapons.toml")));
    return rows;
}

const WeaponRow& WeaponNamed(std::string_view key) {
    const auto found = std::ranges::find(WeaponTable(), key, &WeaponRow::key);
    if (found == WeaponTable().end()) throw std::invalid_argument("No weapon is named \"" + std::string(key) + "\"");
    return *found;
}

}  // namespace content
