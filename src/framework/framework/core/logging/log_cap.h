#pragma once

#include <chrono>

#include "framework/core/logging/lx_logger.h"

namespace Lattice::Logging {

/// What one peer may make the process log, so that a peer that sends nothing but faults cannot fill the disk: its first
/// lines as they are, then at most one line per interval that counts what was left out.
class LogCap {
public:
    static constexpr int kFreeLines = 10;
    static constexpr std::chrono::seconds kInterval{60};

    /// `sender` names the peer in the count's line.
    explicit LogCap(std::string sender) : sender(std::move(sender)) {}

    /// Through the cap when there is one, else as it is.
    static void Log(LogCap* cap, const LxLogger& logger, LogLevel level, std::string_view message);
    void Log(const LxLogger& logger, LogLevel level, std::string_view message);
    /// Tells what was left out since the last count; for a peer that goes.
    void Flush();

private:
    void Count(double now);

    std::string sender;
    int logged = 0;
    int leftOut = 0;
    const LxLogger* countLogger = nullptr;
    double nextCount = 0;
};

}  // namespace Lattice::Logging
