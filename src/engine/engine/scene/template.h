#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

/// A recipe for an object. Each copy is built while inactive, so the recipe can set its components' fields.
struct Template {
    std::string name;
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }

    /// An inactive copy, at the local origin of `parent` or as a root.
    SceneObject& Make(Ref<SceneObject> parent = {}) const;
    /// An active copy at the local origin of `parent`.
    SceneObject& Instantiate(Ref<SceneObject> parent = {}) const;
    /// An active root copy, placed before it wakes.
    SceneObject& Instantiate(Vector3 position, Quaternion rotation) const;
};
