#pragma once

#include <optional>

#include "engine/math/vector.h"

/// Under the advanced rule, a zombie that has come under fire leaves the straight way to its target for a while, for a
/// point to one side.
class Flanking {
public:
    /// Where a zombie at `position` makes for on its way to `target`, called once a frame while it chases. One that
    /// `goesStraight` (it bites, or a player drives it) gives up its flank; one that `keepsAway` flanks backward.
    /// Only one that is `slowed` starts a flank.
    Vector3 Toward(Vector3 target, Vector3 position, bool goesStraight, bool slowed, bool keepsAway);

private:
    std::optional<Vector3> point;
    float timeLeft = 0;
    float coolDown = 0;
};
