/*
 * Ends a component's timers and routines with it, and leaves switching and removal to `Lifecycle`.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

Component::Component() = default;

Component::~Component() {
    CancelAllTimers();
    StopAllRoutines();
}

void Component::SetEnabled(bool enabled) {
    switchedOn = enabled;
    // Without an object only the flag is kept.
    if (object != nullptr) Lifecycle::Refresh(*this);
}

void Component::Remove() { Lifecycle::Doom(*this); }
