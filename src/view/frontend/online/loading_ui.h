#pragma once

#include <map>
#include <optional>

#include "framework/core/events_channel.h"
#include "framework/core/scene/generic_pool.h"

class Label;

namespace Lattice::MasterServer {

class LoadingUiItem : public Component {
public:
    int Id = 0;
    Ref<Label> Message;
};

/// Shows a line for each pending operation. Its object is active exactly while there is one.
class LoadingUi : public Component {
public:
    std::string DefaultLoadingMessage = "Loading...";
    Ref<SceneObject> ItemsGroup;
    /// Makes a `LoadingUiItem`.
    Template ItemTemplate;

    /// Only the first call counts.
    void SubscribeToEvents();

private:
    void OnLoadingStarted(EventsChannel::Promise& promise, const std::string& message);
    void OnLoadingFinished(const EventsChannel::Promise& promise);

    std::optional<GenericPool<LoadingUiItem>> pool;
    std::map<int, Ref<LoadingUiItem>> visibleItems;
};

}  // namespace Lattice::MasterServer
