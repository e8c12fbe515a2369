#pragma once

#include "engine/scene/component.h"

/// On a picture that covers the screen: starts the scene in black and fades that away.
class StartFadeInEffect : public Component {
public:
    bool enableLerp = true;

private:
    void OnStart() override { Run<&StartFadeInEffect::FadeIn>(); }
    void OnFrame() override;
    Routine FadeIn();

    bool startFade = false;
};
