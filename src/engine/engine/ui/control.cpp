/*
 * Decides whether a control can be used, from its own state and every group above it, and how
 * strongly it lights up.
 */
#include "engine/ui/control.h"

namespace {

constexpr Seconds kGlowTime = 0.1s;

}  // namespace

bool Control::IsUsable() const {
    if (!interactable || !IsLive()) return false;
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        const auto group = object->Get<CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return true;
}

float Control::Highlight() {
    // Each call moves the glow on by the frame's real time, 0.2 for 0.02 s, so call it once a
    // frame.
    glow = MoveTowards(glow, hovered && interactable ? 1 : 0, Clock::RealDelta() / kGlowTime.count());
    return IsHeld() ? -1 : glow;
}

Rect Control::LocalRect() const { return Object().Get<Widget>()->LocalRect(); }

Vector2 Control::ToLocal(Vector2 pixels) const { return Object().PointToLocal({pixels, 0}); }
