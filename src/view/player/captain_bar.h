#pragma once

#include <string_view>

#include "player/world_marker.h"

/// The health bar over a squad's first unit. On a client it glides after the place that the host sends.
class CaptainBar : public WorldMarker {
public:
    /// Takes a widget, which has a fill picture "HP", unless one is held already. False when the pool has none.
    bool Hold(std::string_view pool);
    /// `health` is the share that is left.
    void ShowHealth(Vector3 place, float health, bool visible);

private:
    Vector3 captainUIPosLerp;
};
