#pragma once

#include <optional>

#include "engine/scene/component.h"

class Label;
enum class Line : int;

/// One line that tells the player what is being waited for, or what to do next.
class PlayHint : public Component {
public:
    // Set by the scene
    Ref<Label> label;
    /// Shown beside the hint about aiming.
    Ref<SceneObject> aimKey;

private:
    void OnFrame() override;
    std::optional<Line> Choose() const;

    bool hasAimed = false;
    bool hasSeenSpawnMenu = false;
    /// How long the hint about aiming has been up; a player who has read it and goes on striking need not see it.
    float aimHintShown = 0;
    /// Until when the grenade key is answered, pressed with no grenade equipped.
    float noGrenadeUntil = 0;
};
