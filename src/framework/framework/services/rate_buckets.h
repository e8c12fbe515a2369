#pragma once

#include <string>
#include <unordered_map>

#include "framework/services/sweep_schedule.h"

namespace Lattice::MasterServer {

/// Counts what each key did lately, such as an address's wrong log-ins. Each event fills the key's bucket by one, and
/// the bucket drains at a steady rate, so that a few events cost nothing and a key that keeps going gets one event
/// for each that has drained. Empty keys are never counted. Real time.
class RateBuckets {
public:
    struct Rule {
        double events;
        /// How long one event counts in full.
        double seconds;
    };

    explicit RateBuckets(Rule rule) : rule(rule) {}

    /// Whether the key may have no further event now.
    bool IsFull(const std::string& key) const;
    void Fill(const std::string& key);
    void Erase(const std::string& key) { buckets.erase(key); }

    const Rule rule;

private:
    struct Bucket {
        double level = 0;
        double since = 0;
    };
    double Level(const Bucket& bucket, double now) const;

    std::unordered_map<std::string, Bucket> buckets;
    SweepSchedule sweep;
};

}  // namespace Lattice::MasterServer
