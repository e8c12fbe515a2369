#pragma once

class PlayerState;

/// The factors on what a soldier's weapons deal, from its class's perk and its hero record.
struct AttackBoost {
    float damage = 1;
    float knockBack = 1;
    float stun = 1;

    static AttackBoost Of(const PlayerState& soldier);
    /// An AI soldier's hero record counts only for the one value that its class's perk raises.
    static AttackBoost OfAI(const PlayerState& soldier);
};
