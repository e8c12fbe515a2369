/*
 * Charges each granted use to two counts, the type's and the round's.
 */
#include "match/hub/ad_item_quota.h"

AdItemQuota::Grant AdItemQuota::Take(const std::string& adItemType) {
    if (globalAdItemRemain <= 0) return {};
    std::int16_t& uses = adItemTypes.try_emplace(adItemType, kUsesOfEachType).first->second;
    Grant grant;
    if (uses > 0) {
        --uses;
        --globalAdItemRemain;
        grant.granted = true;
    }
    // The third grant brings the round's count to 0, so `left` stays empty even if the type has a
    // use left.
    if (globalAdItemRemain > 0) grant.left = uses;
    return grant;
}

void AdItemQuota::Refill() {
    adItemTypes.clear();
    globalAdItemRemain = kUsesARound;
}
