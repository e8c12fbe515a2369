#include "player/clear_sight.h"

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/clock.h"
#include "player/control/player_control.h"

namespace {

/// The middle of a standing soldier, its height, and how far from its middle the body reaches across a line of sight.
constexpr float kMiddleHeight = 1.1f, kHeight = 2;
constexpr float kBodyReach = 0.8f;
/// An ally fades up to this much short of the own soldier, which it must not eat into.
constexpr float kShortOfOwn = 0.6f;
/// Nearer to the camera than this a soldier's fade is kept up with what it holds.
constexpr float kWatched = 3;
/// Metres a second by which the fade follows what is wanted.
constexpr float kFadeSpeed = 12;

}  // namespace

void ClearSight::OnLateFrame() {
    // An ally comes into the line of sight and leaves it gradually, not at a stroke.
    const float fade = applied < 0 ? Wanted() : MoveTowards(applied, Wanted(), kFadeSpeed * Clock::Delta());
    // What a soldier holds changes, so one near the camera is seen to in each frame. Farther off the fade does nothing.
    const Ref<Camera> camera = Camera::Main();
    const bool near =
        PlayerControl::player == &Object() || (camera && Distance(camera->Position(), Position()) < kWatched);
    if (fade == applied && fade == kNearFade && !near) return;
    Apply(fade);
}

float ClearSight::Wanted() const {
    const Ref<Camera> camera = Camera::Main();
    const Ref<SceneObject> own = PlayerControl::player;
    if (!camera || !own || own == &Object()) return kNearFade;

    // Where the line of sight from the eye to the own soldier's middle passes this soldier, seen from above.
    const Vector3 eye = camera->Position();
    const Vector3 sight = own->Position() + kUp * kMiddleHeight - eye;
    const float across = Length(Flat(sight));
    if (across <= kShortOfOwn) return kNearFade;
    // An ally nearer to the eye than the own soldier fills the view even beside the line of sight, and covers the HUD.
    const float clear = Length(sight) - kShortOfOwn;
    if (Distance(eye, Position() + kUp * kMiddleHeight) < clear) return std::max(kNearFade, clear);
    const float along = Dot(Flat(Position() - eye), Flat(sight)) / (across * across);
    if (along <= 0 || along >= 1) return kNearFade;
    const Vector3 passing = eye + sight * along;
    const bool inTheWay = Length(Flat(Position() - passing)) < kBodyReach && passing.y > Position().y &&
                          passing.y < Position().y + kHeight;
    return inTheWay ? std::max(kNearFade, clear) : kNearFade;
}

void ClearSight::Apply(float fade) {
    applied = fade;
    for (const auto& drawable : Object().GetAllInChildren<Drawable>(Inactive::Include)) drawable->nearFade = fade;
}
