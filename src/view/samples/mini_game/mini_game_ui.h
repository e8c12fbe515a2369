#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Button;
class Label;
class MiniPlayerController;

/// The mini game's display: the coin count, the auto-walk switch, and the place of the floating labels.
class MiniGameUi : public Component {
public:
    static inline Ref<MiniGameUi> Instance;

    void ToggleAutoWalk();
    /// Follows the local player's coins.
    void OnPlayerSpawned(MiniPlayerController& player);

    Ref<Label> Coins;
    Ref<Button> AutoWalkBg;
    Ref<SceneObject> Labels;
    bool IsAutoWalk = false;

private:
    void OnWake() override { Instance = this; }

    Color restingColor;
};
