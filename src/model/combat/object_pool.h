#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

/// Holds copies of one template, for things that a match shows often and briefly. A copy is free while it is inactive:
/// its user places and activates it, and gives it back by deactivating it.
class ObjectPool : public Component {
public:
    Template poolObject;
    /// The copies made on waking. With none the pool never hands anything out.
    int amount = 5;
    /// Makes one more copy when none is free.
    bool willGrow = true;
    /// When it may not grow, takes back the copy handed out longest ago.
    bool forceUpdate = false;
    /// The least time between two hand-outs.
    Seconds getCD = 0s;

    /// The pool at "/ObjectPool/" and the name; empty when there is none. The name is never read as a path.
    static Ref<ObjectPool> Named(std::string_view name);

    /// An inactive copy in its last place and state. Empty during the cool-down, and when a fixed pool has run out.
    Ref<SceneObject> GetObject();
    int GetActivedObjectCount() const;

private:
    void OnWake() override;
    Ref<SceneObject> AddCopy();

    std::vector<Ref<SceneObject>> pool;
    /// Oldest first.
    std::deque<Ref<SceneObject>> forceUpdatePool;
    std::chrono::duration<double> readyAt{};
};

/// Takes a copy, places it and activates it. Empty, with nothing shown, when the pool is missing or gives none.
Ref<SceneObject> ShowPooled(const Ref<ObjectPool>& pool, Vector3 position, Quaternion rotation = kNoRotation);
