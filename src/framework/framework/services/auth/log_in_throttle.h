#pragma once

#include <string>
#include <unordered_map>

#include "framework/services/sweep_schedule.h"

namespace Lattice::MasterServer {

/// Makes guessing passwords slow. Each wrong log-in fills a bucket of its account and one of the address that it came
/// from, and the buckets drain at a steady rate. While either is full, log-ins to that account, or from that address,
/// are refused without a look at the password: a few wrong tries cost nothing, a guesser gets one try a minute.
class LogInThrottle {
public:
    struct Rule {
        double wrongTries;
        /// How long one wrong try counts in full.
        double seconds;
    };
    static constexpr Rule kPerAccount{5, 60};
    static constexpr Rule kPerAddress{20, 10};

    /// An empty account or address is not throttled.
    bool IsRefused(const std::string& account, const std::string& address);
    void Wrong(const std::string& account, const std::string& address);
    /// The owner got in: the account's earlier wrong tries no longer count.
    void Right(const std::string& account) { accounts.erase(account); }

private:
    struct Bucket {
        double level = 0;
        double since = 0;
    };
    using Buckets = std::unordered_map<std::string, Bucket>;
    static double Level(const Bucket& bucket, const Rule& rule, double now);
    static bool IsFull(Buckets& buckets, const Rule& rule, const std::string& key, double now);
    static void Fill(Buckets& buckets, SweepSchedule& sweep, const Rule& rule, const std::string& key, double now);

    Buckets accounts;
    Buckets addresses;
    SweepSchedule accountsSweep;
    SweepSchedule addressesSweep;
};

}  // namespace Lattice::MasterServer
