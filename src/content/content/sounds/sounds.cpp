/*
 * Turns the recipe tables into a library of clips by name, built on the first lookup and shared by
 * later ones. No wave is made at that point: each clip carries a function that renders its take.
 */
#include "content/sounds/sounds.h"

#include <map>
#include <stdexcept>

#include "content/sounds/recipes.h"

namespace content {
namespace {

using Library = std::map<std::string, std::vector<Clip>, std::less<>>;

Library ListRecipes() {
    using namespace sounds;
    Library library;
    for (const auto group : {WeaponRecipes(), WorldRecipes(), VoiceRecipes(), InterfaceRecipes()}) {
        for (const Recipe& recipe : group) {
            const std::string name(recipe.name);
            for (Take take = 0; take < recipe.takes; ++take) {
                // The function refers to the recipe but holds its own copy of the take, as the
                // loop variable is gone when it runs.
                library[name].push_back(std::make_shared<AudioClip>(
                    AudioClip{name, [&recipe, take] { return recipe.make(take).Normalized(recipe.peak); }}));
            }
        }
    }
    return library;
}

const Library& TheLibrary() {
    static const Library library = ListRecipes();
    return library;
}

}  // namespace

std::vector<Clip> SoundTakes(std::string_view name) {
    const auto found = TheLibrary().find(name);
    if (found == TheLibrary().end()) {
        throw std::invalid_argument("No sound is named \"" + std::string(name) + "\"");
    }
    return found->second;
}

// A name enters the library together with its first take, so no list is empty and there is a
// front.
Clip Sound(std::string_view name) { return SoundTakes(name).front(); }

std::vector<std::string> SoundNames() {
    std::vector<std::string> names;
    // The map keeps its keys sorted, so the names come out in that order.
    for (const auto& [name, takes] : TheLibrary()) names.push_back(name);
    return names;
}

}  // namespace content
