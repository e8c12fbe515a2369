#pragma once

#include "engine/scene/component.h"

/// Switches a map's set of obstacles, its object's children, as a whole.
class ObstaclesManager : public Component {
public:
    static inline Ref<ObstaclesManager> singleton;

    void ActiveObstacles() { Switch(true); }
    void InactiveObstacles() { Switch(false); }
    bool GetActive() const { return hasActived; }

private:
    void OnWake() override { singleton = this; }
    void Switch(bool on) {
        for (const auto& obstacle : Object().Children()) obstacle->SetActive(on);
        hasActived = on;
    }

    bool hasActived = false;
};
