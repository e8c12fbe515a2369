#include "units/recovery.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace {

/// Each second pays this share of the store, counting no more of it than the limit.
constexpr float kPayoutShare = 0.25f;
constexpr int kPayoutLimit = 20;

}  // namespace

void Recovery::Store() { healPoint = std::min(healPoint + kHealingDose, kMostStoredHealing); }

void Recovery::PayOut(float& hp, float hpDefault) {
    if (hp < hpDefault && healPoint > 0) {
        const int payout = CeilToInt(static_cast<float>(std::min(healPoint, kPayoutLimit)) * kPayoutShare);
        healPoint -= payout;
        hp = std::min(hp + static_cast<float>(payout), hpDefault);
    }
    if (hp >= hpDefault) healPoint = 0;
}

bool Recovery::Regenerate(float perSecond) {
    hpContainer += perSecond;
    if (hpContainer < 1) return false;
    hpContainer -= 1;
    return true;
}
