#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// A footstep for every stride that its object covers, through that object's `AudioSource`.
class PlayerWalkSound : public Component {
public:
    std::vector<Clip> audioClip;

private:
    void OnStart() override;
    void OnFrame() override;

    Vector3 lastPos;
};
