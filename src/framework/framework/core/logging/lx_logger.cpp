/*
 * Filters log messages by level and hands those that pass to the appenders. A logger's Log
 * decides, then the manager's Deliver calls each appender and, until Initialize has run, also
 * copies the message into a bounded pool if the logger asks for that. Initialize replays the pool,
 * so early messages still reach the appenders it adds. Loggers, appenders and pool share one
 * process-wide registry.
 */
#include "framework/core/logging/lx_logger.h"

#include <array>
#include <deque>
#include <map>
#include <utility>

#include "engine/platform/log.h"

namespace Lattice::Logging {
namespace {

struct PooledMessage {
    const LxLogger* logger;
    LogLevel level;
    std::string text;
};

struct Registry {
    std::vector<LogHandler> appenders;
    std::map<std::string, LxLogger> loggers;
    std::deque<PooledMessage> pool;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

void WriteToConsole(LogLevel level, std::string_view afterLevel, std::string_view message) {
    constexpr std::array kNames{"All", "Trace", "Debug", "Info", "Warn", "Error", "Fatal"};
    // Global and Off are not message levels, and their values 7 and 8 would index past the seven
    // names.
    if (level > LogLevel::Fatal) return;
    const auto severity = level >= LogLevel::Error  ? Log::Level::Error
                          : level == LogLevel::Warn ? Log::Level::Warning
                                                    : Log::Level::Info;
    Log::Write(severity, fmt::format("[{}{}] {}", kNames[static_cast<std::size_t>(level)], afterLevel, message));
}

}  // namespace

bool LxLogger::IsLogging(Logging::LogLevel level) const {
    // A logger at Warn (4) passes Error (5) but not Info (3).
    return (LogLevel == Logging::LogLevel::Global ? LogManager::GlobalLogLevel : LogLevel) <= level;
}

void LxLogger::Log(Logging::LogLevel level, std::string_view message) const {
    if (level >= LogManager::ForceLogLevel || IsLogging(level)) LogManager::Deliver(*this, level, message);
}

void LogManager::Initialize(const std::vector<LogHandler>& appenders, LogLevel globalLogLevel) {
    GlobalLogLevel = globalLogLevel;
    for (const auto& appender : appenders) AddAppender(appender);
    // Set before the replay, since Deliver would otherwise put replayed messages back into the
    // pool. The replay goes through Log, so the levels in force now filter it again.
    IsInitialized = true;
    for (const auto& pooled : std::exchange(TheRegistry().pool, {})) pooled.logger->Log(pooled.level, pooled.text);
}

void LogManager::AddAppender(LogHandler appender) { TheRegistry().appenders.push_back(std::move(appender)); }

LxLogger& LogManager::GetLogger(const std::string& name, bool poolUntilInitialized) {
    // An existing logger keeps its level. Map nodes stay put as the map grows, which keeps
    // handed-out references and the pool's pointers valid.
    auto& logger = TheRegistry().loggers.try_emplace(name, name, GlobalLogLevel).first->second;
    if (poolUntilInitialized) logger.poolsUntilInitialized = true;
    return logger;
}

void LogManager::Deliver(const LxLogger& logger, LogLevel level, std::string_view message) {
    auto& registry = TheRegistry();
    for (const auto& appender : registry.appenders) appender(logger, level, message);
    if (IsInitialized || !logger.poolsUntilInitialized) return;
    registry.pool.push_back({&logger, level, std::string(message)});
    // With the size at 100, the 101st message pushes out the oldest.
    if (registry.pool.size() > InitializationPoolSize) registry.pool.pop_front();
}

void LogAppenders::ConsoleAppender(const LxLogger&, LogLevel level, std::string_view message) {
    WriteToConsole(level, "", message);
}

void LogAppenders::ConsoleAppenderWithNames(const LxLogger& logger, LogLevel level, std::string_view message) {
    WriteToConsole(level, " | " + logger.Name, message);
}

}  // namespace Lattice::Logging
