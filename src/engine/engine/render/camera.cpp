/*
 * Keeps the enabled cameras in order, the last being the main one, and converts between world and
 * screen. Both directions start from `ScreenView` and so agree on the aspect ratio.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/render/view.h"

namespace {

std::vector<Ref<Camera>>& EnabledCameras() {
    // Never destroyed: objects that outlive `main` still take themselves off it.
    static auto* const cameras = std::make_unique<std::vector<Ref<Camera>>>().release();
    return *cameras;
}

View ScreenView(const Camera& camera) { return {camera, Screen::Size().x / Screen::Size().y}; }

}  // namespace

Ref<Camera> Camera::Main() { return EnabledCameras().empty() ? Ref<Camera>() : EnabledCameras().back(); }

void Camera::OnEnable() { EnabledCameras().emplace_back(this); }

// Keeps the order of the rest, so the camera enabled before this one becomes the main one again.
void Camera::OnDisable() { std::erase(EnabledCameras(), Ref<Camera>(this)); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    constexpr float kLeastDepth = 1e-4f;
    const View view = ScreenView(*this);
    const Vector3 local = Inverse(view.rotation) * (world - view.eye);
    // Avoids dividing by zero. With a half width of 0.5, a point 1 to the right at depth 4 lands
    // at (0.5 + 1) / 2 = 0.75 of the screen.
    const float depth = !view.perspective ? 1 : std::abs(local.z) < kLeastDepth ? kLeastDepth : local.z;
    return {(Vector2(local) / (view.halfSize * depth) + 1.f) * 0.5f * Screen::Size(), local.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const { return ViewportPointToRay(screen / Screen::Size()); }

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    const View view = ScreenView(*this);
    const Vector3 offset = view.rotation * Vector3((viewport * 2.f - 1.f) * view.halfSize, 0);
    const Vector3 forward = view.rotation * kForward;
    return view.perspective ? Ray{view.eye, Normalized(forward + offset)} : Ray{view.eye + offset, forward};
}
