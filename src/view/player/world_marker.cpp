/*
 * Borrows a canvas widget from a named pool and keeps it where a world point projects on the
 * screen. `Take` comes first, as it sets both the widget and the canvas group that the show calls
 * write to. Without a held widget those calls do nothing. Hiding goes through the group's alpha,
 * so a hidden marker keeps its widget.
 */
#include "player/world_marker.h"

#include "combat/object_pool.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

void WorldMarker::Take(std::string_view pool, std::string_view parentPath) {
    constexpr float kScale = 0.5f;
    widget = ObjectPool::Named(pool)->GetObject();
    if (!widget) return;
    widget->SetParent(Scene::Find(parentPath), SceneObject::Keep::LocalPlace);
    widget->SetLocalScale(Vector3(kScale));
    group = widget->Get<CanvasGroup>();
    // Invisible until a show call has placed it.
    group->alpha = 0;
    widget->SetActive(true);
}

void WorldMarker::Release() {
    if (const auto held = std::exchange(widget, nullptr)) held->SetActive(false);
}

void WorldMarker::Show(Vector3 point, bool visible) {
    const auto camera = Camera::Main();
    if (!widget || !camera) return;
    const Vector3 onScreen = camera->WorldToScreenPoint(point);
    group->alpha = visible && onScreen.z > 0 ? 1 : 0;
    if (group->alpha > 0) widget->SetPosition({onScreen.x, onScreen.y, 0});
}

void WorldMarker::ShowAtEdge(Vector3 point, bool visible) {
    // Clear of the HUD's top and bottom bars, and of the sides' buttons.
    constexpr Vector2 kFreeShare{0.42f, 0.3f};
    const auto camera = Camera::Main();
    if (!widget || !camera) return;
    const Vector3 onScreen = camera->WorldToScreenPoint(point);
    group->alpha = visible ? 1 : 0;
    if (!visible) return;
    const Vector2 middle = Screen::Size() * 0.5f;
    const Vector2 reach = Screen::Size() * kFreeShare;
    Vector2 offset = Vector2(onScreen) - middle;
    // Seen from behind, the projection comes out mirrored.
    if (onScreen.z <= 0) offset = Length(offset) > 0 ? offset * -1.f : Vector2(0, -1);
    // Above 1 outside the free rectangle. On a 1000 by 1000 screen the reach is (420, 300), so an
    // offset of (840, 300) gives 2 and is drawn in to (420, 150), in the same direction.
    const float scale = std::max(std::abs(offset.x) / reach.x, std::abs(offset.y) / reach.y);
    // A point behind the camera goes to the border even from inside the rectangle. The (0, -1)
    // fallback above keeps this divisor from being zero.
    if (onScreen.z <= 0 || scale > 1) offset = offset / scale;
    widget->SetPosition({middle.x + offset.x, middle.y + offset.y, 0});
}

void WorldMarker::ShowDistance(Vector3 point) {
    const auto camera = Camera::Main();
    const auto label = Part<Label>("Distance");
    if (camera && label) label->text = fmt::format("{} m", RoundToInt(Distance(camera->Position(), point)));
}
