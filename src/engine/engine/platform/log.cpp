/*
 * Passes each message under one lock to a standard stream and then to the listeners. When the
 * writing thread has a source, the cap is asked first; it may refuse the message, and may hand
 * back count lines that go out before it. Those counts skip the cap, and also leave through
 * `WriteDueCounts`, which looks at an atomic flag before it takes the lock.
 */
#include "engine/platform/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/scene/clock.h"

namespace Log {
namespace {

struct Audience {
    // Recursive, because listeners are called with the lock held and may log in turn on the same
    // thread.
    std::recursive_mutex lock;
    std::vector<Listener*> listeners;
    LogCap cap;
    /// Read without the lock, so that a frame with nothing to count costs nothing.
    std::atomic<bool> countsDue = false;
};

Audience& TheAudience() {
    static auto* audience = new Audience;  // Never destroyed: statics may log as they go.
    return *audience;
}

thread_local const Source* innermost = nullptr;

}  // namespace

/// Writes under the audience's lock, past the cap.
struct Writer {
    static void Line(Audience& audience, Level level, std::string_view message) {
        const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
        const std::string line = fmt::format("{}{}\n", prefix, message);
        std::FILE* stream = level == Level::Info ? stdout : stderr;
        std::fwrite(line.data(), 1, line.size(), stream);
        std::fflush(stream);
        // By index, with the size read each round: a listener that registers another one while it
        // hears can move the vector's storage.
        for (std::size_t i = 0; i < audience.listeners.size(); ++i) audience.listeners[i]->hear(level, message);
    }

    static void Counts(Audience& audience, const std::vector<std::string>& counts) {
        for (const auto& count : counts) Line(audience, Level::Warning, count);
        audience.countsDue = audience.cap.HasLeftOut();
    }
};

void Write(Level level, std::string_view message) {
    auto& audience = TheAudience();
    const std::scoped_lock guard(audience.lock);
    if (innermost) {
        // The clock is the main thread's, and so are the sources.
        std::vector<std::string> counts;
        // The cap closes ended minutes before it judges, so counts can be due even when this
        // message is refused.
        const bool admitted = audience.cap.Admit(innermost->name, Clock::RealNow(), counts);
        Writer::Counts(audience, counts);
        if (!admitted) return;
    }
    Writer::Line(audience, level, message);
}

// Sources on a thread form a chain through `outer`, so they must end in the reverse order of their
// making.
Source::Source(std::string name) : name(std::move(name)), outer(innermost) { innermost = this; }

Source::~Source() { innermost = outer; }

std::string Source::Current() { return innermost ? innermost->name : std::string(); }

void SetCap(const LogCap::Sizes& sizes) {
    auto& audience = TheAudience();
    const std::scoped_lock guard(audience.lock);
    audience.cap.sizes = sizes;
}

void WriteDueCounts() {
    auto& audience = TheAudience();
    if (!audience.countsDue) return;
    const std::scoped_lock guard(audience.lock);
    std::vector<std::string> counts;
    audience.cap.Close(Clock::RealNow(), counts);
    Writer::Counts(audience, counts);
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
    // Waits for a message that another thread is delivering, so that thread is done with `hear`
    // before it is destroyed.
    const std::scoped_lock guard(TheAudience().lock);
    std::erase(TheAudience().listeners, this);
}

}  // namespace Log
