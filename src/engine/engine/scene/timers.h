#pragma once

#include "engine/scene/component.h"

struct Component::Timer {
    Component* owner;  ///< Null once the timer is over. Its name is beside it in the owner's list.
    std::chrono::microseconds period;
    std::uint64_t startOrder;
    std::function<void()> action;
};

/// The queue of all components' timers. The frame loop's business.
class Timers {
public:
    /// Fires what is due, earliest first, ties in start order. A repeating timer catches up.
    static void FireDue();
    /// Queued timers, among them cancelled ones whose time has not come. For watching for leaks.
    static std::size_t Count();

private:
    friend class Component;
    struct Entry;
    static std::vector<Entry>& Queue();
    static void Schedule(std::shared_ptr<Component::Timer> timer, std::chrono::microseconds due);
};
