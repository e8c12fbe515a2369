/*
 * Forwards static calls to one logger, which is looked up by its name at each call, so callers
 * have nothing to create or keep.
 */
#pragma once

#include "framework/core/logging/lx_logger.h"

/// The shared logger, for code that has none of its own.
struct Logs {
    static Lattice::LxLogger& Logger() { return Lattice::LogManager::GetLogger("Logs"); }

    static void Log(Lattice::LogLevel level, std::string_view message) { Logger().Log(level, message); }
    // The condition is handed on for the logger to judge. C++ evaluates the message before the
    // call even when the condition is false, so a text that is costly to build, such as one from
    // `fmt::format`, is better put behind an `if`. The same holds for the conditional forms below.
    static void Log(bool condition, Lattice::LogLevel level, std::string_view message) {
        Logger().Log(condition, level, message);
    }
    static void Trace(std::string_view message) { Logger().Trace(message); }
    static void Debug(std::string_view message) { Logger().Debug(message); }
    static void Info(std::string_view message) { Logger().Info(message); }
    static void Warn(std::string_view message) { Logger().Warn(message); }
    static void Error(std::string_view message) { Logger().Error(message); }
    static void Fatal(std::string_view message) { Logger().Fatal(message); }

    // The same, only when the condition holds.
    static void Trace(bool condition, std::string_view message) { Logger().Trace(condition, message); }
    static void Debug(bool condition, std::string_view message) { Logger().Debug(condition, message); }
    static void Info(bool condition, std::string_view message) { Logger().Info(condition, message); }
    static void Warn(bool condition, std::string_view message) { Logger().Warn(condition, message); }
    static void Error(bool condition, std::string_view message) { Logger().Error(condition, message); }
    static void Fatal(bool condition, std::string_view message) { Logger().Fatal(condition, message); }
};
