#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/ref.h"

using ListenerId = std::uint64_t;

/// Calls its listeners in the order they were added. A listener added while the event is raised is called from the
/// next time on; one that is removed, or whose owner is gone, is not called again. An exception ends only its own
/// listener and is logged. The event itself may be destroyed by a listener.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    /// A listener that stays until it is removed.
    ListenerId Add(Callback callback) { return Append({}, std::move(callback)); }
    /// A listener that goes with its owner.
    ListenerId Add(const Trackable& owner, Callback callback) { return Append(Lifeline(owner), std::move(callback)); }
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> ListenerId Add(Owner& owner, Method method) {
        return Append(Lifeline(owner), [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void Remove(ListenerId id) {
        Drop([id](const Listener& listener) { return listener.id == id; });
    }
    void RemoveAllOf(const Trackable& owner) {
        Drop([life = Lifeline(owner)](const Listener& listener) { return listener.owner == life; });
    }
    void Clear() {
        Drop([](const Listener&) { return true; });
    }
    bool Empty() const {
        return std::none_of(listeners.begin(), listeners.end(), [](const auto& listener) { return listener->Live(); });
    }

    void Raise(Args... args) const {
        if (listeners.empty()) return;
        for (const auto& listener : Snapshot(listeners)) {
            if (!listener->Live()) continue;
            try {
                listener->callback(args...);
            } catch (...) {
                Log::CurrentException("an event listener");
            }
        }
    }

private:
    struct Listener {
        ListenerId id;
        Lifeline owner;
        Callback callback;
        bool removed = false;
        bool Live() const { return !removed && (owner == Lifeline() || owner.Alive()); }
    };

    ListenerId Append(Lifeline owner, Callback callback) {
        // Sweeping only when the list is full keeps adding cheap for events with thousands of listeners.
        if (listeners.size() == listeners.capacity()) Drop([](const Listener&) { return false; });
        listeners.push_back(std::make_shared<Listener>(Listener{++lastId, owner, std::move(callback)}));
        return lastId;
    }

    template <class Predicate>
    void Drop(Predicate matches) {
        std::erase_if(listeners, [&](const auto& listener) {
            if (matches(*listener)) listener->removed = true;
            return !listener->Live();
        });
    }

    std::vector<std::shared_ptr<Listener>> listeners;
    ListenerId lastId = 0;
};

/// Wraps a reply callback so that it does nothing once `owner` is gone.
template <class Callback>
auto WhileAlive(const Trackable& owner, Callback callback) {
    return [life = Lifeline(owner), callback = std::move(callback)](auto&&... args) mutable {
        if (life.Alive()) callback(std::forward<decltype(args)>(args)...);
    };
}
