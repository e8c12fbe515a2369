/*
 * Clears a player's counters and turns them into scores. The round and the match share one
 * weighting function, and whole numbers are added in 64 bits so that they cannot overflow.
 */
#include "director/player_stats.h"

#include <algorithm>
#include <limits>

#include "engine/math/scalar.h"

// Members not named here return to their default initializers, so the name becomes "Player" again.
void PlayerStats::Initialize() { *this = {.networkID = networkID}; }

void PlayerStats::ResetStats() {
    money = kill = assist = headShot = specialZombie = heal = 0;
    damage = stun = 0;
    isAlive = false;
}

namespace {

constexpr float kScorePerDamage = 0.001f, kScorePerStun = 0.25f, kScorePerHeadShot = 0.1f, kScorePerSpecial = 5;

int Score(float damage, int kill, int heal, float stun, int headShot, int specialZombie) {
    return TruncateToInt(damage * kScorePerDamage + static_cast<float>(SaturatingSum(kill, heal)) +
                         stun * kScorePerStun + static_cast<float>(headShot) * kScorePerHeadShot +
                         static_cast<float>(specialZombie) * kScorePerSpecial);
}

}  // namespace

int SaturatingSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

int PlayerStats::RoundScore() const { return Score(damage, kill, heal, stun, headShot, specialZombie); }

int PlayerStats::MatchScore() const {
    // Each part is cut to a whole number before the addition: 1.6 and 1.6 make 2, not 3.
    return SaturatingSum(RoundScore(),
                         Score(damageStack, killStack, healStack, stunStack, headShotStack, specialZombieStack));
}
