/*
 * Turns a pick in the rules window into a value of `Rules`. `ChangeRule` receives the control, the
 * picked index, its text and the unit type on show, and writes at most one rule. Amounts and times
 * are parsed from the text by `Number`, while modes, switches and weapons go by the index.
 * `NameOf` reads a table that runs parallel to `RuleControl`.
 */
#include "director/rules/rule_controls.h"

#include <charconv>

#include "director/rules/rules.h"
#include "engine/platform/log.h"

namespace {

// Indexed by `RuleControl`, so the order must be that of the enumeration: `spawnLocDD` is 3 and
// finds "spawnLoc". The assertion below compares the counts alone; two swapped names would still
// compile.
constexpr std::string_view kNames[] = {
    "preset",           "time",         "infection",     "spawnLoc",      "maxUnitsAmount",  "victoryTrigger",
    "defeatTrigger",    "timeover",     "weaponSpawn",   "freeSpawnUnit", "showHp",          "heroAmount",
    "advancedZombieAi", "ammo",         "weightGrow",    "difficulty",    "zbStartTime",     "zbTotalAmount",
    "zbAmountPerWave",  "zbSpawnRate",  "huStartTime",   "huTotalAmount", "huAmountPerWave", "huSpawnRate",
    "zbType",           "zbHp",         "zbDamage",      "zbSpeed",       "zbStrength",      "zbReward",
    "zbSpecificity",    "zbAggression", "zbAmount",      "zbSpawnProb",   "huType",          "huWeapon",
    "huWeaponSec",      "huResistance", "huSpecificity", "huAiBehaviour", "huAmount",        "huSpawnProb"};
static_assert(std::size(kNames) == kRuleControlCount);

// Indexed by the option of `zbSpeedDD`: option 2 gives speed 9.
constexpr int kZombieSpeeds[] = {1, 4, 9};

/// Option 0 is no trigger, the next ones are the enumeration's members in order.
template <class Trigger>
void ChangeTrigger(std::vector<Trigger>& triggers, int index, Trigger last) {
    // For victory triggers `last` is 2, so option 3 still gives `HuEvacuated`, and option 4 leaves
    // the old list as it was.
    if (index > static_cast<int>(last) + 1) return;
    triggers.clear();
    if (index > 0) triggers.push_back(static_cast<Trigger>(index - 1));
}

}  // namespace

int RuleChoice::Number(int fallback) const {
    int number = 0;
    // The whole text has to be a number. "20" gives 20, while "20%", " 20", an empty text and a
    // number too large for an int all give the fallback.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error == std::errc() && end == text.end()) return number;
    Log::Error("Can't parse the string to int");
    return fallback;
}

// `control` must be a real control; `kRuleControlCount` lies one past the end of the table.
std::string_view NameOf(RuleControl control) { return kNames[control]; }

// `type` is used unchecked as an array index by the controls of a unit type, so it must be from 0
// to 4. The other controls ignore it.
void ChangeRule(Rules& rules, RuleControl control, const RuleChoice& choice) {
    const int index = choice.index;
    const int type = choice.type;
    const auto byte = static_cast<std::uint8_t>(index);
    // clang-format off
    switch (control) {
        // The options are minutes and the rule is seconds: "5" becomes 300.
        case timeDD:             rules.time = choice.Number(5) * 60; break;
        case infectionDD:        rules.infection = index != 0; break;
        case spawnLocDD:         rules.spawnLoc = index; break;
        case maxUnitsAmountDD:   rules.maxUnitsAmount = choice.Number(20); break;
        case victoryTriggerDD:   ChangeTrigger(rules.victoryTrigger, index, Rules::VictoryT::HuEvacuated); break;
        case defeatTriggerDD:    ChangeTrigger(rules.defeatTrigger, index, Rules::DefeatT::HuWipedOut); break;
        case timeoverDD:         rules.timeover = byte; break;
        case weaponSpawnDD:      rules.weaponSpawn = index; break;
        // Reversed from the other switches: option 0 turns this one on.
        case freeSpawnUnitDD:    rules.freeSpawnUnit = index == 0; break;
        case showHpDD:           rules.showHp = index != 0; break;
        case heroAmountDD:       rules.heroAmount = index; break;
        case advancedZombieAiDD: rules.advancedZombieAI = index != 0; break;
        case ammoDD:             rules.ammo = index; break;
        case weightGrowDD:       rules.weightGrow = index; break;
        // The text is a percentage and the rule a share: "25" becomes 0.25.
        case difficultyDD:       rules.difficulty = static_cast<float>(choice.Number(0)) * 0.01f; break;

        case zbStartTimeDD:      rules.zbStartTime = choice.Number(0); break;
        case zbTotalAmountDD:    rules.zbTotalAmount = choice.Number(1); break;
        case zbAmountPerWaveDD:  rules.zbAmountPerWave = choice.Number(0); break;
        case zbSpawnRateDD:      rules.zbSpawnRate = choice.Number(1); break;
        case huStartTimeDD:      rules.huStartTime = choice.Number(0); break;
        case huTotalAmountDD:    rules.huTotalAmount = choice.Number(1); break;
        case huAmountPerWaveDD:  rules.huAmountPerWave = choice.Number(0); break;
        case huSpawnRateDD:      rules.huSpawnRate = choice.Number(1); break;

        case zbHpDD:             rules.zbHp[type] = choice.Number(50); break;
        case zbDamageDD:         rules.zbDamage[type] = choice.Number(1); break;
        // An option beyond the table keeps the type's former speed.
        case zbSpeedDD:          if (index < std::ssize(kZombieSpeeds)) rules.zbSpeed[type] = kZombieSpeeds[index]; break;
        case zbStrengthDD:       rules.zbStrength[type] = choice.Number(0); break;
        case zbRewardDD:         rules.zbReward[type] = choice.Number(50); break;
        case zbSpecificityDD:    rules.zbSpecificity[type] = byte; break;
        case zbAggressionDD:     rules.zbAggression[type] = byte; break;
        case zbAmountDD:         rules.zbAmount[type] = choice.Number(0); break;
        case zbSpawnProbDD:      rules.zbSpawnProb[type] = choice.Number(0); break;

        case huWeaponDD:         rules.huWeapon[type] = index; break;
        case huWeaponSecDD:      rules.huWeaponSec[type] = index; break;
        // Steps of a tenth: option 3 gives a resistance of about 0.3.
        case huResistanceDD:     rules.huResistance[type] = static_cast<float>(index) * 0.1f; break;
        case huSpecificityDD:    rules.huSpecificity[type] = byte; break;
        case huAiBehaviourDD:    rules.huAiBehaviour[type] = byte; break;
        case huAmountDD:         rules.huAmount[type] = choice.Number(0); break;
        case huSpawnProbDD:      rules.huSpawnProb[type] = choice.Number(0); break;

        // These are listed instead of a `default` label, so that a compiler can warn when a new
        // control has no case.
        case presetDD: case zbTypeDD: case huTypeDD: case kRuleControlCount: break;
    }
    // clang-format on
}
