/*
 * Works out the factors on a soldier's damage, knock-back and stun. `Of` takes all three from the
 * hero record and raises the one that the class's row in `kPerks` points to. `OfAI` starts from
 * ones and copies just that value out of `Of`, so both rest on the same table.
 */
#include "combat/attack_boost.h"

#include "units/player_state.h"

namespace {

struct Perk {
    PlayerState::CharacterType character;
    float AttackBoost::*value;
    float stepPerLevel;
};

constexpr Perk kPerks[] = {
    {PlayerState::CharacterType::Elite, &AttackBoost::damage, 0.06f},
    {PlayerState::CharacterType::Delta, &AttackBoost::knockBack, 0.1f},
    {PlayerState::CharacterType::SWAT, &AttackBoost::stun, 0.08f},
};

}  // namespace

AttackBoost AttackBoost::Of(const PlayerState& soldier) {
    const HeroItem& hero = soldier.heroItem;
    AttackBoost boost{.damage = hero.damage, .knockBack = hero.knockback, .stun = hero.downSpeed};
    for (const Perk& perk : kPerks) {
        // Grows linearly: an Elite with a `perkFactor` of 5 gets 1 + 0.06 * 5 = 1.3 times the
        // hero's damage.
        if (perk.character == soldier.characterType) boost.*perk.value *= 1 + perk.stepPerLevel * soldier.perkFactor;
    }
    return boost;
}

AttackBoost AttackBoost::OfAI(const PlayerState& soldier) {
    AttackBoost boost;
    for (const Perk& perk : kPerks) {
        if (perk.character == soldier.characterType) boost.*perk.value = Of(soldier).*perk.value;
    }
    return boost;
}
