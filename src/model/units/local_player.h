#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

/// What the units know of this peer's own player. The player's controls set the requests; the units read them.
struct LocalPlayer {
    /// The body of the player's soldier. On a client its unit record sets this, and the controls are bound soon after.
    static inline Ref<SceneObject> soldier;
    /// The soldier's gun repeats its shot while this is set.
    static inline bool fired = false;
    /// The gun clears this when it takes the request up.
    static inline bool reload = false;
};
