#pragma once

#include "engine/platform/application.h"
#include "engine/scene/component.h"

/// What the game's master announces, and its frame rate.
class MasterServerSettings : public Component {
public:
    static inline Ref<MasterServerSettings> singleton;
    /// Clients of another version are turned away by their own check.
    std::string version = "1.0.0";

private:
    static constexpr int kFrameRate = 30;

    void OnWake() override { singleton = this; }
    void OnStart() override { Application::targetFrameRate = kFrameRate; }
};
