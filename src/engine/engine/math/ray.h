#pragma once

#include "engine/math/vector.h"

/// A half line. `direction` has length 1.
struct Ray {
    Vector3 origin;
    Vector3 direction = kForward;

    Vector3 At(float distance) const { return origin + direction * distance; }
};
