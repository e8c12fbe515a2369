#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

/// Times the way to a host and back, in the background: by an ICMP echo, or where the system does not allow that or
/// the host does not answer it, by a TCP connection to `port`.
class Ping {
public:
    Ping(std::string host, int port);

    bool IsDone() const { return *result != kPending; }
    /// Nothing until it is done, and when the host was not reached.
    std::optional<std::chrono::milliseconds> Time() const;

private:
    static constexpr int kPending = -2, kFailed = -1;

    /// In milliseconds.
    std::shared_ptr<std::atomic<int>> result;
};
