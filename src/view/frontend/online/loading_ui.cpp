/*
 * Shows a line for each request still in progress and hides the window when none is left. Each
 * line is borrowed from a pool and filed under its promise's EventId, then returned when the
 * promise finishes or the connection drops. SubscribeToEvents has to run first, as it creates the
 * pool.
 */
#include "frontend/online/loading_ui.h"

#include "engine/ui/label.h"
#include "framework/core/nexa.h"
#include "frontend/online/window_basics.h"

namespace Lattice::MasterServer {

void LoadingUi::SubscribeToEvents() {
    // The pool also marks that the subscriptions exist, so a second call adds none.
    if (pool) return;
    pool.emplace(ItemTemplate, ItemsGroup);
    const auto onEvent = [this](const std::any& first, const std::any& second) {
        const auto* promise = std::any_cast<std::shared_ptr<EventsChannel::Promise>>(&first);
        const auto* message = std::any_cast<std::string>(&second);
        if (promise && *promise)
            OnLoadingStarted(**promise, message && !message->empty() ? *message : DefaultLoadingMessage);
    };
    Nexa::Events().Subscribe(Nexa::EventNames::ShowLoading, WhileAlive(*this, onEvent));
    // Requests that a lost connection cuts off are never answered, and their lines would cover the screen for good.
    Nexa::Connection().Disconnected.Add(*this, [this] {
        // Empties the map along with returning the lines, so a promise that finishes later finds
        // no entry and its line is not stored twice.
        for (const auto& [id, item] : std::exchange(visibleItems, {})) pool->Store(item);
        Object().SetActive(false);
    });
}

void LoadingUi::OnLoadingStarted(EventsChannel::Promise& promise, const std::string& message) {
    Object().SetActive(true);
    BringToFront(Object());
    const Ref<LoadingUiItem> item = visibleItems[promise.EventId] = pool->GetResource();
    item->Id = promise.EventId;
    item->Message->text = message;
    item->Object().SetActive(true);
    BringToFront(item->Object());
    promise.Subscribe(WhileAlive(*this, [this](const EventsChannel::Promise& done) { OnLoadingFinished(done); }));
}

void LoadingUi::OnLoadingFinished(const EventsChannel::Promise& promise) {
    // An unknown id yields an empty handle, and nothing is returned to the pool.
    if (const auto entry = visibleItems.extract(promise.EventId)) pool->Store(entry.mapped());
    if (visibleItems.empty()) Object().SetActive(false);
}

}  // namespace Lattice::MasterServer
