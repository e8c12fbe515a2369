#include "engine/platform/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Log {
namespace {

struct Audience {
    std::recursive_mutex lock;
    std::vector<Listener*> listeners;
};

Audience& TheAudience() {
    static auto* audience = new Audience;  // Never destroyed: statics may log as they go.
    return *audience;
}

}  // namespace

void Write(Level level, std::string_view message) {
    auto& audience = TheAudience();
    const std::scoped_lock guard(audience.lock);
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    const std::string line = fmt::format("{}{}\n", prefix, message);
    std::FILE* stream = level == Level::Info ? stdout : stderr;
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
    for (std::size_t i = 0; i < audience.listeners.size(); ++i) audience.listeners[i]->hear(level, message);
}

void CurrentException(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& failure) {
        Error("{} (in {})", failure.what(), where);
    } catch (...) {
        Error("An unknown exception (in {})", where);
    }
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : hear(std::move(hear)) {
    const std::scoped_lock guard(TheAudience().lock);
    TheAudience().listeners.push_back(this);
}

Listener::~Listener() {
    const std::scoped_lock guard(TheAudience().lock);
    std::erase(TheAudience().listeners, this);
}

}  // namespace Log
