// The left half of the screen is a stick and the right half turns the view. Every action is a button of its own.

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/clock.h"
#include "match/layers.h"
#include "player/control/player_control.h"

namespace {

constexpr std::size_t kTouchesRead = 2;
/// A drag turns the view by its length alone, whatever the frame rate: as far as it would in one frame this long.
constexpr float kLookFrame = 1 / 60.f;

bool OnLeft(const Touch& touch) { return touch.position.x < Screen::Size().x / 2; }

/// The look speed that turns the view by `drag` over this frame.
Vector2 LookSpeed(Vector2 drag) { return Clock::Delta() > 0 ? drag * (kLookFrame / Clock::Delta()) : Vector2(0); }

}  // namespace

void PlayerControl::MobileControl() {
    const bool hasUnit = soldierControlled || zombieControlled;
    if (soldierControlled ? !CanAct() : !hasUnit && !observerTrans) return;

    std::span<const Touch> touches = Input::Touches().first(std::min(Input::Touches().size(), kTouchesRead));
    if (touches.empty()) {
        // A zombie is stopped only by the thumb being lifted.
        if (!zombieControlled) ReleaseStick();
        stick.Release();
        lookDrag.End();
        fireTouched = false;
    }
    if (hasUnit && touches.size() == 2 && OnLeft(touches[0]) && OnLeft(touches[1])) touches = touches.first(1);

    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            if (OnLeft(touch))
                stick.Begin(touch.position);
            else
                lookDrag.Begin(touch.position);
        } else if (touch.phase == TouchPhase::Ended) {
            if (OnLeft(touch))
                ReleaseStick();
            else
                lookDrag.End();
        } else if (!OnLeft(touch)) {
            Look(LookSpeed(lookDrag.Step(touch.position)));
        } else {
            if (touch.phase == TouchPhase::Moved) stick.ShowRing();
            const bool thumbIsFiring = soldierControlled && fireTouched && !Fire1OnRight;
            if (const auto offset = thumbIsFiring ? std::nullopt : stick.Push(touch.position)) MoveByStick(*offset);
        }
    }
}

void PlayerControl::MoveByStick(Vector2 offset) {
    if (soldierControlled)
        Walk(offset);
    else if (zombieControlled)
        SteerZombie(offset, MaskOf(Layer::kSightBlocker));
    else
        Fly(offset);
}

void PlayerControl::ReleaseStick() {
    stick.Release();
    if (soldierControlled)
        StandStill();
    else if (!zombieControlled)
        Fly({});
    else if (zombieTrans)
        zombieTargetPos = zombieTrans->Position();
}
