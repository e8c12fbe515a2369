#pragma once

#include "engine/math/vector.h"
#include "engine/scene/clock.h"

namespace net {

/// How a client follows a position that the host sends.
struct Easing {
    /// Further away than this, it jumps.
    float jumpBeyond;
    /// Otherwise it covers this share of the way, times the frame's seconds.
    float rate;

    Vector3 operator()(Vector3 shown, Vector3 sent) const {
        return Distance(shown, sent) > jumpBeyond ? sent : Lerp(shown, sent, Clock::Delta() * rate);
    }
};

}  // namespace net
