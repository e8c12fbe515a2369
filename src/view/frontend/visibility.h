#pragma once

#include <initializer_list>

#include "engine/scene/scene_object.h"

// For menus, which switch many panels at a time. Empty references are passed over.

inline void SetAllActive(std::initializer_list<Ref<SceneObject>> objects, bool active) {
    for (const auto& object : objects) {
        if (object) object->SetActive(active);
    }
}

inline void ShowAll(std::initializer_list<Ref<SceneObject>> objects) { SetAllActive(objects, true); }
inline void HideAll(std::initializer_list<Ref<SceneObject>> objects) { SetAllActive(objects, false); }
