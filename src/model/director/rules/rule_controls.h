#pragma once

#include <array>
#include <string_view>

struct Rules;

/// The dropdowns of the rules window.
enum RuleControl {
    presetDD,

    timeDD,
    infectionDD,
    spawnLocDD,
    maxUnitsAmountDD,
    victoryTriggerDD,
    defeatTriggerDD,
    timeoverDD,
    weaponSpawnDD,
    freeSpawnUnitDD,
    showHpDD,
    heroAmountDD,
    advancedZombieAiDD,
    ammoDD,
    weightGrowDD,
    difficultyDD,
    zbStartTimeDD,
    zbTotalAmountDD,
    zbAmountPerWaveDD,
    zbSpawnRateDD,
    huStartTimeDD,
    huTotalAmountDD,
    huAmountPerWaveDD,
    huSpawnRateDD,

    zbTypeDD,
    zbHpDD,
    zbDamageDD,
    zbSpeedDD,
    zbStrengthDD,
    zbRewardDD,
    zbSpecificityDD,
    zbAggressionDD,
    zbAmountDD,
    zbSpawnProbDD,

    huTypeDD,
    huWeaponDD,
    huWeaponSecDD,
    huResistanceDD,
    huSpecificityDD,
    huAiBehaviourDD,
    huAmountDD,
    huSpawnProbDD,

    kRuleControlCount
};

/// What was picked in a control.
struct RuleChoice {
    int index;
    std::string_view text;
    /// The zombie or soldier type that the window shows, for the controls of a type.
    int type;

    /// The text as a whole number. Any other text is logged as an error and gives `fallback`.
    int Number(int fallback) const;
};

/// The control's name in the rule files.
std::string_view NameOf(RuleControl control);

/// Writes a choice into the rules. The preset and the two type selectors stand for no rule and write nothing.
void ChangeRule(Rules& rules, RuleControl control, const RuleChoice& choice);
