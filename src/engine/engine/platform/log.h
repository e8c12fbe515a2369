#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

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

/// Hears every message for as long as it exists, on the writer's thread, one at a time.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> hear);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    friend void Write(Level, std::string_view);
    std::function<void(Level, std::string_view)> hear;
};

}  // namespace Log
