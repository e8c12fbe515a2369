/*
 * Turns a hit into times and a glide target, and runs those times down. Take adds the stun to a
 * running total, weakens push and stun by strength, then lets PlanGlide aim the remaining push and
 * measure what a wall cuts off. Later hits meet what earlier ones left: the total, the lock on
 * swings and the last push's range.
 */
#include "units/zombie/reaction.h"

#include <algorithm>

#include "combat/melee.h"
#include "engine/physics/physics.h"
#include "match/layers.h"

namespace {

constexpr float kOverBudgetStun = 4;
/// From these strengths on it feels no ordinary swing, and no push or stun at all.
constexpr int kSwingProofStrength = 10, kFullStrength = 40;

constexpr float kWallClearance = 0.5f;
// The least time holds up to 20 metres (0.5 / 0.025); a glide of 30 takes 0.75 seconds.
constexpr float kGlideTimePerMetre = 0.025f, kLeastGlideTime = 0.5f;
/// A push of which a wall cuts off more than this stuns, by the metre.
constexpr float kSlamDistance = 1, kSlamStunPerMetre = 0.2f;

}  // namespace

Reaction::Outcome Reaction::Take(Vector3 position, Vector3 source, float push, float stun, bool hard,
                                 const Resistance& resistance) {
    const int strength = resistance.strength;
    const auto might = static_cast<float>(strength);
    totalStunTime += stun;
    // The total counts stun before strength weakens it. With a budget of 0.5 and strength 10, the
    // hit that takes it above 5 seconds empties it.
    if (totalStunTime > resistance.stunBudget * might) {
        totalStunTime = 0;
        stun = kOverBudgetStun;
        hard = true;
    }
    // Told by the exact push, so this must come before push is scaled.
    const bool swing = push == Melee::kNormalKnockback;
    if (swing && strength >= kSwingProofStrength) push = stun = 0;
    const float felt = static_cast<float>(kFullStrength - std::clamp(strength, 0, kFullStrength)) / kFullStrength;
    if (!swing) push *= felt;
    if (stun > 0 && !hard) {
        stun *= felt;
        if (stun <= 0) strengthTemp = might;
    }
    if (strength >= kFullStrength) stun = 0;
    const bool shrugsOff =
        resistance.neverPushed || (swing && strengthTemp > 0) || (backing && push < lastKnockbackRange);
    if (shrugsOff) push = 0;
    const float cutOff = push > 0 ? PlanGlide(position, source, push) : 0;

    Outcome outcome;
    if (stun > 0) {
        if (!hard) outcome.slowFor = stun;
        if (hard || (swing && push > 0)) {
            // Set after the test of the lock above, so it holds off later swings but not this
            // one's push.
            strengthTemp = might;
        } else {
            stun = 0;
        }
    }
    // A push cut short by 3 metres stuns for at least 0.6 seconds, even where the stun itself has
    // just been dropped.
    if (cutOff > kSlamDistance) stun = std::max(stun, kSlamStunPerMetre * cutOff);
    stunTime = std::max(stunTime, stun);
    outcome.reels = push > 0 || stun > 0;
    return outcome;
}

float Reaction::PlanGlide(Vector3 position, Vector3 source, float distance) {
    lastKnockbackRange = distance;
    knockBackOrigin = source;
    glideEnd = position + Normalized(Flat(position - source)) * distance;
    if (const auto wall = Physics::Linecast(position + kUp, glideEnd + kUp, Layer::kWorld | MaskOf(Layer::kFence)))
        glideEnd = wall->point + wall->normal * kWallClearance;
    const float glided = Distance(position, glideEnd);
    glideTime = std::max(kGlideTimePerMetre * glided, kLeastGlideTime);
    return distance - glided;
}

void Reaction::CountDown(float seconds) {
    for (float* time : {&glideTime, &stunTime, &strengthTemp, &downSpeedTime}) *time = std::max(*time - seconds, 0.0f);
}
