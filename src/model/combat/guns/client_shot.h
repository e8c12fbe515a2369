#pragma once

#include <cstdint>

#include "engine/math/ray.h"
#include "engine/math/vector.h"

/// One shot of a client's soldier, as its fire command brings it to the host.
struct ClientShot {
    /// How far along the shot its second point lies.
    static constexpr float kAimPointDistance = 2;

    /// The shot's origin, and a point `kAimPointDistance` along it.
    Vector3 cameraSimPos1;
    Vector3 cameraSimPos2;
    float clientShakeValue = 0;
    std::uint8_t roundType = 0;
    /// The zombie that the client saw itself hit, or 0, and where in that zombie's own space.
    std::uint32_t clientHitNetIdOnServer = 0;
    Vector3 hitLocalPoint;

    /// The zombie has moved on since the client saw it, so the shot turns to the same spot on its body as it stands
    /// here. A zombie that is gone or dead leaves the shot as it is.
    void FollowTarget();
    /// The line of one pellet: a gun of several pellets scatters them, one of a single pellet strays by the client's
    /// spread.
    Ray PelletLine(bool pellets) const;
};
