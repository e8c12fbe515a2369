#pragma once

#include <string>

#include "engine/scene/component.h"

/// On an iPhone, moves its widget to the right, clear of the notch.
class NotchFit : public Component {
public:
    float ratio = 1;

private:
    void OnStart() override;
};

/// Starts the platform's online services. No platform of ours has any, so this always succeeds.
class InitializeSvcs : public Component {
public:
    std::string environment = "production";

    static bool IsInitialized() { return isInitialized; }

private:
    void OnStart() override;

    static inline bool isInitialized = false;
};

/// Loads the scene "Lab" when it starts.
class LoadLevel : public Component {
private:
    void OnStart() override;
};
