#pragma once

#include "engine/math/random.h"

/// The range and scatter that all hit-scan weapons share.
namespace ballistics {

constexpr float kRange = 1000;

/// Up to `reach` either way along each axis.
inline Vector3 Scatter(float reach) {
    return {Random::Range(-reach, reach), Random::Range(-reach, reach), Random::Range(-reach, reach)};
}

/// How far an AI soldier or a turret misses a zombie's aim point: about a body's width, and rather low than high.
inline Vector3 MachineAimError(float spread) {
    const float aside = 0.35f + spread;
    const float below = 0.9f + spread;
    return {Random::Range(-aside, aside), Random::Range(-below, aside), Random::Range(-aside, aside)};
}

}  // namespace ballistics
