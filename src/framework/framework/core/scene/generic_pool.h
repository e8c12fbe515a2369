#pragma once

#include <stdexcept>

#include "engine/scene/template.h"
#include "framework/core/lattice.h"

namespace Lattice::Utils {

/// Inactive copies of a template, handed out by their component of type `T` and made on demand.
template <class T>
class GenericPool {
public:
    /// New copies are made below `parent`.
    explicit GenericPool(Template recipe, Ref<SceneObject> parent = {}) : recipe(std::move(recipe)), parent(parent) {
        if (!this->recipe) throw std::invalid_argument("Generic pool received a null as a prefab");
    }

    /// The caller activates it.
    Ref<T> GetResource() {
        while (!free.empty()) {
            const auto resource = free.back();
            free.pop_back();
            if (resource) return resource;
        }
        return recipe.Make(parent).template Get<T>();
    }

    void Store(Ref<T> resource) {
        resource->Object().SetActive(false);
        free.push_back(resource);
    }

    // Part of the framework's interface for its callers; nothing in this program calls these.
    /// Forgets the free copies without destroying them.
    void Cleanup() { free.clear(); }

private:
    Template recipe;
    Ref<SceneObject> parent;
    std::vector<Ref<T>> free;
};

}  // namespace Lattice::Utils
