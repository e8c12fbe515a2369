#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/lattice.h"

namespace Lattice::Logging {

/// A message has a level from `Trace` to `Fatal`. A logger at `Global` follows the manager's global level.
enum class LogLevel : std::uint8_t { All, Trace, Debug, Info, Warn, Error, Fatal, Global, Off };

/// A named logger, made by `LogManager::GetLogger` and alive for the rest of the process.
class LxLogger {
public:
    LxLogger(std::string name, Logging::LogLevel level) : Name(std::move(name)), LogLevel(level) {}

    bool IsLogging(Logging::LogLevel level) const;
    void Log(Logging::LogLevel level, std::string_view message) const;
    void Log(bool condition, Logging::LogLevel level, std::string_view message) const {
        if (condition) Log(level, message);
    }

    void Trace(std::string_view message) const { Log(Logging::LogLevel::Trace, message); }
    void Debug(std::string_view message) const { Log(Logging::LogLevel::Debug, message); }
    void Info(std::string_view message) const { Log(Logging::LogLevel::Info, message); }
    void Warn(std::string_view message) const { Log(Logging::LogLevel::Warn, message); }
    void Error(std::string_view message) const { Log(Logging::LogLevel::Error, message); }
    void Fatal(std::string_view message) const { Log(Logging::LogLevel::Fatal, message); }

    // The same, only when the condition holds.
    void Trace(bool condition, std::string_view message) const { Log(condition, Logging::LogLevel::Trace, message); }
    void Debug(bool condition, std::string_view message) const { Log(condition, Logging::LogLevel::Debug, message); }
    void Info(bool condition, std::string_view message) const { Log(condition, Logging::LogLevel::Info, message); }
    void Warn(bool condition, std::string_view message) const { Log(condition, Logging::LogLevel::Warn, message); }
    void Error(bool condition, std::string_view message) const { Log(condition, Logging::LogLevel::Error, message); }
    void Fatal(bool condition, std::string_view message) const { Log(condition, Logging::LogLevel::Fatal, message); }

    const std::string Name;
    /// The least level that it lets through.
    Logging::LogLevel LogLevel;

private:
    friend class LogManager;
    bool poolsUntilInitialized = false;
};

using LogHandler = std::function<void(const LxLogger&, LogLevel, std::string_view message)>;

/// Keeps the loggers and hands what they accept to the appenders. Main thread only.
class LogManager {
public:
    /// Replays the last `InitializationPoolSize` messages that were logged before it.
    static void Initialize(const std::vector<LogHandler>& appenders, LogLevel globalLogLevel);
    static void AddAppender(LogHandler appender);
    /// A new logger starts at the global level of that moment.
    static LxLogger& GetLogger(const std::string& name, bool poolUntilInitialized = true);

    static inline LogLevel GlobalLogLevel = LogLevel::All;
    /// Messages of this level and above pass every logger.
    static inline LogLevel ForceLogLevel = LogLevel::Off;
    static inline bool IsInitialized = false;
    static inline std::size_t InitializationPoolSize = 100;

private:
    friend class LxLogger;
    static void Deliver(const LxLogger& logger, LogLevel level, std::string_view message);
};

/// Appenders that write to the process's log.
struct LogAppenders {
    /// "[Warn | Name] message"
    static void ConsoleAppenderWithNames(const LxLogger& logger, LogLevel level, std::string_view message);

    // Part of the framework's interface for its callers; nothing in this program calls these.
    /// "[Warn] message"
    static void ConsoleAppender(const LxLogger& logger, LogLevel level, std::string_view message);
};

}  // namespace Lattice::Logging
