#include "player/clear_sight.h"

#include <algorithm>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/clock.h"
#include "player/control/player_control.h"

namespace {

/// The middle of a standing soldier and its height.
constexpr float kMiddleHeight = 1.1f, kHeight = 2;
/// How far from its middle a soldier reaches sideways: the own one as the player must see it, an ally, arms and
/// weapon included, as it can cover that.
constexpr float kOwnReach = 0.5f, kBodyReach = 0.8f;
/// An ally beside the camera fades up to this much short of the own soldier.
constexpr float kShortOfOwn = 0.6f;
/// An ally stands in front of the own soldier when its middle is this much nearer to the eye along the view.
constexpr float kInFront = 0.3f;
/// Nearer to the camera than this a soldier's fade is kept up with what it holds.
constexpr float kWatched = 3;
/// Metres a second by which the fade follows what is wanted: an ally that steps into the way is seen through at
/// once, and one that leaves it comes back gradually.
constexpr float kFadeInSpeed = 80, kFadeOutSpeed = 12;

/// Where a standing soldier lies in the picture, as the tangents of the angles right of and above the view's middle;
/// none when some of it is beside or behind the lens, where no outline holds.
struct Outline {
    float left, right, bottom, top;
    /// Along the view, of its middle.
    float depth;

    bool Overlaps(const Outline& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

std::optional<Outline> OutlineOf(const SceneObject& eye, Vector3 feet, float reach) {
    const auto view = [&](Vector3 point) { return Inverse(eye.Rotation()) * (point - eye.Position()); };
    const Vector3 low = view(feet), high = view(feet + kUp * kHeight);
    const float nearest = std::min(low.z, high.z);
    if (nearest <= reach) return std::nullopt;
    const float margin = reach / nearest;
    return Outline{.left = std::min(low.x / low.z, high.x / high.z) - margin,
                   .right = std::max(low.x / low.z, high.x / high.z) + margin,
                   .bottom = std::min(low.y / low.z, high.y / high.z) - margin,
                   .top = std::max(low.y / low.z, high.y / high.z) + margin,
                   .depth = view(feet + kUp * kMiddleHeight).z};
}

}  // namespace

float ClearSight::Thinned(float fade, float distance) {
    // Each point of a surface is dropped within a fade of its own between half the fade and the whole.
    return fade <= 0 ? 0 : std::clamp(2 - 2 * distance / fade, 0.f, 1.f);
}

void ClearSight::OnLateFrame() {
    const float wanted = Wanted();
    const float fade =
        applied < 0 ? wanted
                    : MoveTowards(applied, wanted, (wanted > applied ? kFadeInSpeed : kFadeOutSpeed) * Clock::Delta());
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

    const SceneObject& eye = camera->Object();
    const Vector3 middle = Position() + kUp * kMiddleHeight;
    float fade = kNearFade;
    // An ally nearer to the eye than the own soldier fills the view even beside the line of sight, and covers the HUD.
    const float clear = Distance(eye.Position(), own->Position() + kUp * kMiddleHeight) - kShortOfOwn;
    const bool nearer = Distance(eye.Position(), middle) < clear;
    if (nearer) fade = std::max(fade, clear);
    // One that covers some of the own soldier is thinned out as far as its far side reaches, and so is one that
    // reaches the lens itself, where it has no outline: in a crowd its head and shoulders fill the view.
    const auto ours = OutlineOf(eye, own->Position(), kOwnReach);
    const auto theirs = OutlineOf(eye, Position(), kBodyReach);
    const bool atTheLens = nearer && !theirs;
    if (atTheLens || (ours && theirs && theirs->depth < ours->depth - kInFront && theirs->Overlaps(*ours))) {
        const float farSide = Distance(eye.Position(), middle) + kBodyReach;
        fade = std::max(fade, 2 * farSide / (2 - kThinnedInTheWay));
    }
    return fade;
}

void ClearSight::Apply(float fade) {
    applied = fade;
    for (const auto& drawable : Object().GetAllInChildren<Drawable>(Inactive::Include)) drawable->nearFade = fade;
}
