#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/log_cap.h"

/// The process's log: one flushed line a message, warnings and errors on standard error. Any thread may write.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
/// Something went wrong that should not. A test fails on an error that it did not expect.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Inside a `catch`: logs the exception as an error that happened in `where`.
void CurrentException(std::string_view where);

/// Names whom this thread writes for while it lives, such as the address of a peer whose message it handles: those
/// lines go through the cap (`SetCap`). The innermost source counts.
class Source {
public:
    explicit Source(std::string name);
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source();

    /// The innermost source's name on this thread; empty outside every source. Work done later for the same party
    /// opens a source of this name again.
    static std::string Current();

private:
    friend void Write(Level, std::string_view);
    std::string name;
    const Source* outer;
};

/// The sizes of the cap on what sources make the process write; lines of no source are never capped.
void SetCap(const LogCap::Sizes& sizes);
/// Writes the counts of the minutes that have ended. The frame loop calls it.
void WriteDueCounts();

struct Writer;

/// Hears every message for as long as it exists, on the writer's thread, one at a time.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> hear);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    friend struct Writer;
    std::function<void(Level, std::string_view)> hear;
};

}  // namespace Log
