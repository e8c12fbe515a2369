/*
 * Registers the scene "Empty" and names the first scene to load, which the "-scene" argument can
 * override.
 */
#include "content/scenes/catalog.h"

#include "engine/platform/application.h"
#include "engine/scene/scene.h"

namespace content {

void RegisterScenes() {
    Scene::Register("Empty", [] {});
}

std::string FirstScene() {
    if (Application::HasArgument("-scene")) return Application::ArgumentValue("-scene").value_or("");
    return "Empty";
}

}  // namespace content
