#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/scene_object.h"

namespace net {

/// Tells a client where its copy of a networked object comes from: a spawnable template, or its own scene.
struct Origin {
    bool placedInScene = false;
    /// The hash of the template's name, or of the object's place in the scene.
    std::uint32_t key = 0;

    /// Throws for a template that is not spawnable.
    static Origin OfTemplate(const std::string& name);
    /// An inactive copy; empty when this peer has no such template or object.
    Ref<SceneObject> Produce() const;

    auto Fields() { return std::tie(placedInScene, key); }
};

struct PlacedObject {
    Origin origin;
    Ref<SceneObject> object;
};

/// Notes the scene's active networked objects and deactivates them until they are spawned.
void SetAsidePlacedObjects();
const std::vector<PlacedObject>& PlacedObjects();

}  // namespace net
