#include "framework/services/auth/log_in_throttle.h"

#include "engine/scene/clock.h"

namespace Lattice::MasterServer {

double LogInThrottle::Level(const Bucket& bucket, const Rule& rule, double now) {
    return std::max(0.0, bucket.level - (now - bucket.since) / rule.seconds);
}

bool LogInThrottle::IsFull(Buckets& buckets, const Rule& rule, const std::string& key, double now) {
    const auto found = buckets.find(key);
    return found != buckets.end() && Level(found->second, rule, now) > rule.wrongTries - 1;
}

void LogInThrottle::Fill(Buckets& buckets, SweepSchedule& sweep, const Rule& rule, const std::string& key, double now) {
    if (key.empty()) return;
    sweep.EraseWhenDue(buckets, [&](const auto& entry) { return Level(entry.second, rule, now) == 0; });
    auto& bucket = buckets[key];
    bucket = {Level(bucket, rule, now) + 1, now};
}

bool LogInThrottle::IsRefused(const std::string& account, const std::string& address) {
    const double now = Clock::RealNow();
    return (!account.empty() && IsFull(accounts, kPerAccount, account, now)) ||
           (!address.empty() && IsFull(addresses, kPerAddress, address, now));
}

void LogInThrottle::Wrong(const std::string& account, const std::string& address) {
    const double now = Clock::RealNow();
    Fill(accounts, accountsSweep, kPerAccount, account, now);
    Fill(addresses, addressesSweep, kPerAddress, address, now);
}

}  // namespace Lattice::MasterServer
