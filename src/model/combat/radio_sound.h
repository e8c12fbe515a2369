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

    void PlayTeleport();
    void PlayStandby();

    // Required of this class, though nothing in this program calls these.
    void Report();
    void Move();
    void PlayCD();
    void PlayNotEnough();

private:
    void OnStart() override { radioSound = this; }
    void Say(const std::vector<Clip>& lines, bool& coolingDown, Seconds coolDown);

    bool radioReportCD = false;
    bool radioMoveCD = false;
    bool broadCastCD = false;
};
