#pragma once

#include "engine/audio/audio_device.h"
#include "engine/platform/window.h"

/// What a player sees and hears: the window and the sound device, joined to the frame loop, which must not run on
/// once this is gone.
class Display {
public:
    Display();

private:
    Window window;
    AudioDevice audio;
};
