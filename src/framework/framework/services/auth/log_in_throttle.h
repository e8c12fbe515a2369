#pragma once

#include <deque>

#include "framework/services/rate_buckets.h"

namespace Lattice::MasterServer {

/// Makes guessing passwords slow. Each wrong log-in counts for its account and for the address that it came from.
/// While either has had too many lately, log-ins to that account, or from that address, are refused without a look at
/// the password: a few wrong tries cost nothing, a guesser gets one try a minute for an account and one every ten
/// seconds from an address. Players who share an address with a guesser still get in: an account that has logged in
/// rightly from an address is not held back by that address's count, only by its own.
class LogInThrottle {
public:
    static constexpr RateBuckets::Rule kPerAccount{5, 60};
    static constexpr RateBuckets::Rule kPerAddress{20, 10};
    /// The addresses remembered for each account, the latest ones.
    static constexpr std::size_t kKnownAddresses = 8;

    /// An empty account or address is not throttled.
    bool IsRefused(const std::string& account, const std::string& address) const;
    /// Whether the address has guessed too much; a try that is let through then is still answered as refused.
    bool IsAddressHeldBack(const std::string& address) const { return addresses.IsFull(address); }
    void Wrong(const std::string& account, const std::string& address);
    /// The owner got in, or chose the password: the account's earlier wrong tries no longer count, and the address
    /// is known to it.
    void Right(const std::string& account, const std::string& address);

private:
    bool IsKnown(const std::string& account, const std::string& address) const;

    RateBuckets accounts{kPerAccount};
    RateBuckets addresses{kPerAddress};
    std::unordered_map<std::string, std::deque<std::string>> knownAddresses;
};

}  // namespace Lattice::MasterServer
