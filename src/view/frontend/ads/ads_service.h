#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

/// A provider of rewarded videos. Each request is answered by one of the events.
class AdsService : public Component {
public:
    struct Failure {
        std::string error, message;
    };

    Event<> initialized;
    Event<const Failure&> initializationFailed, loadFailed, showFailed;
    /// With the placement.
    Event<const std::string&> loaded;
    /// With the placement, and whether the video was watched to its end.
    Event<const std::string&, bool> shown;

    virtual void Initialize(const std::string& gameId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(const std::string& placement) = 0;
    virtual void Show(const std::string& placement) = 0;
};
