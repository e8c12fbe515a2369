/*
 * Keeps a pooled widget over a point of the world: Take borrows it unseen, Show places it, and
 * Release switches it off.
 */
#include "director/world_marker.h"

#include "combat/object_pool.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"

void WorldMarker::Take(std::string_view pool, std::string_view parentPath) {
    constexpr float kScale = 0.5f;
    widget = ObjectPool::Named(pool)->GetObject();
    if (!widget) return;
    widget->SetParent(Scene::Find(parentPath), SceneObject::Keep::LocalPlace);
    widget->SetLocalScale(Vector3(kScale));
    group = widget->Get<CanvasGroup>();
    group->alpha = 0;
    widget->SetActive(true);
}

void WorldMarker::Release() {
    // Emptying the reference first makes a second Release do nothing.
    if (const auto held = std::exchange(widget, nullptr)) held->SetActive(false);
}

void WorldMarker::Show(Vector3 point, bool visible) {
    const auto camera = Camera::Main();
    if (!widget || !camera) return;
    const Vector3 onScreen = camera->WorldToScreenPoint(point);
    // A point behind the camera also projects onto the screen, so only a positive depth shows the
    // widget.
    group->alpha = visible && onScreen.z > 0 ? 1 : 0;
    if (group->alpha > 0) widget->SetPosition({onScreen.x, onScreen.y, 0});
}
