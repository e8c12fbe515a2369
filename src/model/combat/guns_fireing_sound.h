#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// A gun's report, through the `AudioSource` of its object. A looping source sounds until shortly after the last shot.
class GunsFireingSound : public Component {
public:
    std::vector<Clip> audioClips;

    void FireSound();

private:
    void StopLooping();
};
