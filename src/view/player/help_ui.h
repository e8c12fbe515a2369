#pragma once

#include "engine/scene/component.h"

/// Starts play in a scene whose controller does not. A match scene must not carry both, or `cursorMenus` is lowered
/// twice.
class HelpUI : public Component {
public:
    Ref<SceneObject> soldierHelp;

private:
    void OnStart() override;

    bool hasClick = false;
};
