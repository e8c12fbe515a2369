#pragma once

#include <string>

#include "engine/scene/component.h"

/// On a `CanvasGroup`: hides and disables it while any menu is open.
class ControlUIDisplay : public Component {
private:
    void OnFrame() override;
};

/// On a `Label`: says whether auto-fire is on.
class AutoFireCheckUI : public Component {
public:
    static std::string Text();

private:
    void OnStart() override;
};

/// On a `CanvasGroup`: fades it in for a second and out for a second, then deactivates the object.
class NukeEffectUI : public Component {
private:
    void OnEnable() override;
    void OnFrame() override;

    float canvasGroupAlpha = 0;
    float direction = 1;
};
