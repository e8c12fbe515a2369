/*
 * Gives the radio's voice lines one shared access point: the component stores itself in a static
 * reference when it starts, so the latest one started is the one found.
 */
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// The radio's voice lines. A line asked for during its cool-down is dropped.
class RadioSound : public Component {
public:
    static inline Ref<RadioSound> radioSound;

    Clip telePort;
    std::vector<Clip> radioReport, radioMove, cmdTeleport, cmdStandby, cmdCD, cmdNotEnough;

    void Report();
    void Move();
    void PlayTeleport();
    void PlayStandby();
    void PlayCD();
    void PlayNotEnough();

private:
    void OnStart() override { radioSound = this; }
    // The flag is passed by reference, so methods that hand over the same flag share one
    // cool-down.
    void Say(const std::vector<Clip>& lines, bool& coolingDown, Seconds coolDown);

    bool radioReportCD = false;
    bool radioMoveCD = false;
    bool broadCastCD = false;
};
