/*
 * Turns the key in an `Origin` back into a local object, either by running a template registered
 * with `Spawnable` or by looking up an object noted by `SetAsidePlacedObjects`. Keys are hashes of
 * template names or scene paths, so peers understand each other only if those strings match.
 */
#include "net/origin.h"

#include <map>

#include "engine/scene/scene.h"
#include "net/behaviour.h"

namespace net {
namespace {

std::map<std::uint32_t, Template> spawnable;
std::vector<PlacedObject> placed;

}  // namespace

Template Spawnable(Template recipe) {
    // A new key gets an empty entry, which skips the name check. Registering the same name again
    // replaces the recipe.
    Template& entry = spawnable[StableHash(recipe.name)];
    if (entry && entry.name != recipe.name) {
        throw std::logic_error("The templates " + entry.name + " and " + recipe.name + " have the same id; rename one");
    }
    return entry = std::move(recipe);
}

Origin Origin::OfTemplate(const std::string& name) {
    const std::uint32_t key = StableHash(name);
    if (!spawnable.contains(key)) throw std::logic_error("The template " + name + " was not made net::Spawnable");
    return {.placedInScene = false, .key = key};
}

Ref<SceneObject> Origin::Produce() const {
    if (placedInScene) {
        const auto found = std::ranges::find(placed, key, [](const PlacedObject& entry) { return entry.origin.key; });
        return found == placed.end() ? nullptr : found->object;
    }
    const auto found = spawnable.find(key);
    if (found == spawnable.end()) return {};
    // A copy, because a recipe may register templates while it runs.
    return Template(found->second).Make();
}

void SetAsidePlacedObjects() {
    placed.clear();
    std::map<std::string, int> namesakes;
    for (const auto& behaviour : Scene::FindComponents<Behaviour>()) {
        SceneObject& object = behaviour->Object();
        // An object with several behaviours is noted once. Only the last entry is compared, so
        // this counts on an object's behaviours being listed one after another.
        if (!placed.empty() && placed.back().object == &object) continue;
        const std::string path = object.Path();
        // Numbers objects that share a path: two at "Crate" are hashed as "Crate#0" and "Crate#1".
        // Peers must therefore find them in the same order.
        const std::uint32_t key = StableHash(path + '#' + std::to_string(namesakes[path]++));
        placed.push_back({{.placedInScene = true, .key = key}, object});
    }
    for (const PlacedObject& entry : placed) entry.object->SetActive(false);
}

const std::vector<PlacedObject>& PlacedObjects() { return placed; }

}  // namespace net
