/*
 * Passes on the first lines, then only counts, and reports the count at most once per interval or
 * when flushed.
 */
#include "framework/core/logging/log_cap.h"

#include <utility>

#include "engine/scene/clock.h"

namespace Lattice::Logging {

void LogCap::Log(LogCap* cap, const LxLogger& logger, LogLevel level, std::string_view message) {
    cap ? cap->Log(logger, level, message) : logger.Log(level, message);
}

void LogCap::Log(const LxLogger& logger, LogLevel level, std::string_view message) {
    // Lines that would not be written anyway must not use up the free ones.
    if (!logger.IsLogging(level) && LogManager::ForceLogLevel > level) return;
    const double now = Clock::RealNow();
    if (logged < kFreeLines) {
        ++logged;
        logger.Log(level, message);
        // The interval starts with the last free line. If that is at second 100, the first line
        // left out at second 160 or later brings the count; no timer does.
        if (logged == kFreeLines) nextCount = now + static_cast<double>(kInterval.count());
        return;
    }
    ++leftOut;
    // The count goes to the logger of the latest line left out, which must still exist at `Flush`.
    countLogger = &logger;
    if (now >= nextCount) Count(now);
}

void LogCap::Flush() {
    if (leftOut > 0) Count(Clock::RealNow());
}

void LogCap::Count(double now) {
    countLogger->Warn(fmt::format("{} more lines about {} were not logged", std::exchange(leftOut, 0), sender));
    nextCount = now + static_cast<double>(kInterval.count());
}

}  // namespace Lattice::Logging
