/*
 * Stores each key's level with the time it was measured and works out the drain on reading, so no
 * timer runs.
 */
#include "framework/services/rate_buckets.h"

#include "engine/scene/clock.h"

namespace Lattice::MasterServer {

double RateBuckets::Level(const Bucket& bucket, double now) const {
    return std::max(0.0, bucket.level - (now - bucket.since) / rule.seconds);
}

bool RateBuckets::IsFull(const std::string& key) const {
    const auto found = buckets.find(key);
    // With events at 3, three at once give level 3; the next is allowed once it has drained to 2.
    return !key.empty() && found != buckets.end() && Level(found->second, Clock::RealNow()) > rule.events - 1;
}

void RateBuckets::Fill(const std::string& key) {
    if (key.empty()) return;
    const double now = Clock::RealNow();
    sweep.EraseWhenDue(buckets, [&](const auto& entry) { return Level(entry.second, now) == 0; });
    auto& bucket = buckets[key];
    bucket = {Level(bucket, now) + 1, now};
}

}  // namespace Lattice::MasterServer
