#pragma once

#include "engine/scene/component.h"

class Label;

/// The frame counter. It deactivates itself at its start unless the player has switched it on.
class FpsDisplay : public Component {
public:
    Ref<Label> fpsText;

private:
    void OnStart() override;
    void OnFrame() override;

    Seconds deltaTime{};
    int fps = 0;
};
