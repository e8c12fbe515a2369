#include "framework/services/auth/log_in_throttle.h"

#include <algorithm>

namespace Lattice::MasterServer {

bool LogInThrottle::IsRefused(const std::string& account, const std::string& address) const {
    return accounts.IsFull(account) || (addresses.IsFull(address) && !IsKnown(account, address));
}

void LogInThrottle::Wrong(const std::string& account, const std::string& address) {
    accounts.Fill(account);
    // Also for a known account: what the address tries there is not more than it could try elsewhere.
    addresses.Fill(address);
}

void LogInThrottle::Right(const std::string& account, const std::string& address) {
    accounts.Erase(account);
    if (account.empty() || address.empty()) return;
    auto& known = knownAddresses[account];
    std::erase(known, address);
    known.push_back(address);
    if (known.size() > kKnownAddresses) known.pop_front();
}

bool LogInThrottle::IsKnown(const std::string& account, const std::string& address) const {
    const auto found = knownAddresses.find(account);
    return found != knownAddresses.end() && std::ranges::count(found->second, address) > 0;
}

}  // namespace Lattice::MasterServer
