/*
 * Keeps a list of handlers for each event name and calls them in the order of their subscription.
 * Handlers added by `Subscribe` go when a scene is unloaded, while those added by
 * `SubscribeManual` stay. An event can also carry a promise, which passes a result back to whoever
 * fired it, at once or later.
 */
#include "framework/core/events_channel.h"

#include "engine/scene/scene.h"
#include "framework/core/logging/logs.h"

namespace Lattice::MasterServer {

void EventsChannel::Promise::Subscribe(std::function<void(const Promise&)> action) {
    if (isFinished) return action(*this);
    onDone.Add(std::move(action));
}

void EventsChannel::Promise::Finish(std::any result) {
    if (std::exchange(isFinished, true)) return;
    Result = std::move(result);
    // The list is emptied before the calls, and the flag is already set, so an action that
    // subscribes again from within is answered at once and not queued.
    std::exchange(onDone, {}).Raise(*this);
}

EventsChannel::EventsChannel(std::string name, bool catchExceptions)
    : Name(std::move(name)), catchExceptions(catchExceptions) {
    Scene::unloaded.Add(*this, &EventsChannel::DropSceneHandlers);
}

bool EventsChannel::Fire(const std::string& eventName, const std::any& first, const std::any& second) {
    // The loop runs over a snapshot, so that handlers may subscribe or unsubscribe during the
    // event.
    const auto subscriptions = Snapshot(handlers[eventName]);
    for (const auto& subscription : subscriptions) {
        try {
            subscription.handler(first, second);
        } catch (const std::exception& error) {
            // Without catching, the first error leaves through `Fire` and the handlers after it
            // are not called.
            if (!catchExceptions) throw;
            Logs::Error(error.what());
        }
    }
    return !subscriptions.empty();
}

std::shared_ptr<EventsChannel::Promise> EventsChannel::FireWithPromise(const std::string& eventName,
                                                                       const std::any& second) {
    auto promise = std::make_shared<Promise>(nextEventId++);
    // The `std::any` holds a `std::shared_ptr<Promise>`, and a cast must name exactly that type. A
    // handler may finish the promise before this returns; a later `Subscribe` then calls back at
    // once.
    Fire(eventName, promise, second);
    return promise;
}

ListenerId EventsChannel::Subscribe(const std::string& eventName, EventHandler handler) {
    return Append(eventName, std::move(handler), true);
}

ListenerId EventsChannel::SubscribeManual(const std::string& eventName, EventHandler handler) {
    return Append(eventName, std::move(handler), false);
}

void EventsChannel::Unsubscribe(const std::string& eventName, ListenerId id) {
    std::erase_if(handlers[eventName], [id](const Subscription& subscription) { return subscription.id == id; });
}

void EventsChannel::Destroy() { handlers.clear(); }

ListenerId EventsChannel::Append(const std::string& eventName, EventHandler handler, bool endsWithScene) {
    // Ids start at 1 and are shared by all event names.
    handlers[eventName].push_back({++lastSubscription, std::move(handler), endsWithScene});
    return lastSubscription;
}

void EventsChannel::DropSceneHandlers() {
    for (auto& [name, subscriptions] : handlers)
        std::erase_if(subscriptions, std::mem_fn(&Subscription::endsWithScene));
}

}  // namespace Lattice::MasterServer
