#pragma once

#include "engine/scene/component.h"

/// Plays the audio source on its object for as long as the sound is switched on.
class AmbientSound : public Component {
private:
    void OnStart() override;
    void FollowSetting();

    bool isPlaying = false;
};
