#pragma once

#include "director/objective_news.h"
#include "engine/scene/component.h"
#include "player/world_marker.h"

class CheckPoint;
class Gate;

/// On a capture point: its marker on the player's canvas, with the capture's progress and the distance to it.
class CheckPointMark : public Component {
private:
    void OnWake() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override { marker.Release(); }

    Ref<CheckPoint> point;
    WorldMarker marker;
};

/// On a gate of the Evacuation route or its end: its marker, with the clock and the distance to it.
class GateMark : public Component {
private:
    void OnWake() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override { marker.Release(); }

    Ref<Gate> gate;
    WorldMarker marker;
};

/// On the match's rounds: the fading line and the chime by which the local player hears that the objective moved on.
class ObjectiveNewsLine : public Component {
private:
    void OnWake() override;
    void Show(ObjectiveNews news);
};
