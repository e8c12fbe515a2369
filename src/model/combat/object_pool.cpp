/*
 * Keeps ready-made copies of a template and hands out inactive ones, so that a copy's active state
 * is the only record of whether it is in use. GetObject looks for a free copy, then grows the
 * pool, then takes back the oldest, as the settings allow; ShowPooled activates what it gets.
 */
#include "combat/object_pool.h"

#include <algorithm>

#include "engine/scene/scene.h"

Ref<ObjectPool> ObjectPool::Named(std::string_view name) {
    const auto root = Scene::Find("/ObjectPool");
    for (int i = 0; root && i < root->ChildCount(); ++i) {
        if (root->Child(i).name == name) return root->Child(i).Get<ObjectPool>();
    }
    return {};
}

void ObjectPool::OnWake() {
    for (int i = 0; i < amount; ++i) AddCopy();
    // The cool-down also counts from waking, so the first hand-out has to wait for it too.
    readyAt = std::chrono::duration<double>(Clock::GameTime()) + getCD;
}

Ref<SceneObject> ObjectPool::AddCopy() { return pool.emplace_back(poolObject.Make(Object())); }

Ref<SceneObject> ObjectPool::GetObject() {
    const std::chrono::duration<double> now = Clock::GameTime();
    if (now < readyAt || amount < 1) return {};
    readyAt = now + getCD;

    // A copy is destroyed along with whatever its user hung it under.
    std::erase_if(pool, [](const auto& copy) { return !copy || copy->IsBeingDestroyed(); });
    // Copies already given back leave the queue, so its front is the oldest one still in use.
    std::erase_if(forceUpdatePool, [](const auto& copy) { return !copy || !copy->ActiveSelf(); });

    Ref<SceneObject> taken;
    if (const auto free = std::ranges::find_if(pool, [](const auto& copy) { return !copy->ActiveSelf(); });
        free != pool.end()) {
        taken = *free;
    } else if (willGrow) {
        return AddCopy();
    } else if (!forceUpdatePool.empty()) {
        taken = forceUpdatePool.front();
        forceUpdatePool.pop_front();
        // Switched off first, so that activating it again starts a new use.
        taken->SetActive(false);
    }
    if (taken && forceUpdate) forceUpdatePool.push_back(taken);
    return taken;
}

int ObjectPool::GetActivedObjectCount() const {
    return static_cast<int>(std::ranges::count_if(pool, [](const auto& copy) { return copy && copy->IsActive(); }));
}

Ref<SceneObject> ShowPooled(const Ref<ObjectPool>& pool, Vector3 position, Quaternion rotation) {
    const auto copy = pool ? pool->GetObject() : nullptr;
    if (copy) {
        copy->SetPose(position, rotation);
        copy->SetActive(true);
    }
    return copy;
}
