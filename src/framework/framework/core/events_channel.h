#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/scene/event.h"
#include "framework/core/lattice.h"

namespace Lattice::MasterServer {

/// Events by name, with up to two arguments of any type. A missing argument is an empty `std::any`.
class EventsChannel : public Trackable {
public:
    using EventHandler = std::function<void(const std::any& first, const std::any& second)>;

    /// Work that an event announced and that its raiser finishes later.
    class Promise {
    public:
        explicit Promise(int eventId) : EventId(eventId) {}

        /// Calls back at once when it is already finished.
        void Subscribe(std::function<void(const Promise&)> action);
        /// Only the first call counts.
        void Finish(std::any result = {});

        const int EventId;
        std::any Result;

    private:
        bool isFinished = false;
        Event<const Promise&> onDone;
    };

    /// With `catchExceptions`, a handler's error is logged and the next handler still runs.
    EventsChannel(std::string name, bool catchExceptions);

    /// False when nothing handles the event.
    bool Fire(const std::string& eventName, const std::any& first = {}, const std::any& second = {});
    /// The handlers' first argument is the returned `std::shared_ptr<Promise>`.
    std::shared_ptr<Promise> FireWithPromise(const std::string& eventName, const std::any& second = {});

    /// Until a scene is next unloaded. A handler that may die sooner goes through `WhileAlive`.
    ListenerId Subscribe(const std::string& eventName, EventHandler handler);
    /// Until it is unsubscribed.
    ListenerId SubscribeManual(const std::string& eventName, EventHandler handler);

    const std::string Name;

    // Part of the framework's interface for its callers; nothing in this program calls these.
    void Unsubscribe(const std::string& eventName, ListenerId id);
    /// Removes all handlers.
    void Destroy();

private:
    struct Subscription {
        ListenerId id;
        EventHandler handler;
        bool endsWithScene;
    };
    ListenerId Append(const std::string& eventName, EventHandler handler, bool endsWithScene);
    void DropSceneHandlers();

    bool catchExceptions;
    int nextEventId = 0;
    ListenerId lastSubscription = 0;
    std::map<std::string, std::vector<Subscription>> handlers;
};

}  // namespace Lattice::MasterServer
