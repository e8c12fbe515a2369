/*
 * Ties scene names to the functions that build them and picks the name a process starts with, so
 * RegisterScenes has to run before the name from FirstScene is loaded.
 */
#include "content/scenes/catalog.h"

#include "content/frontend/title_scene.h"
#include "content/samples/samples.h"
#include "content/scenes/game_server_scene.h"
#include "content/scenes/match_scene.h"
#include "content/scenes/server_scene.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "framework/core/nexa_args.h"
#include "frontend/title_scene_name.h"
#include "hosting/bootstrap.h"

namespace content {

void RegisterScenes() {
    Scene::Register("Empty", [] {});
    Scene::Register(std::string(kTitleScene), BuildTitleScene);
    RegisterMatchScenes();
    Scene::Register(QuickGameServerScene::kSceneName, BuildGameServerScene);
    Scene::Register(kServerScene, BuildServerScene);
    RegisterSampleScenes();
}

std::string FirstScene() {
    // An explicit scene overrules the role arguments below. Given without a value, it yields an
    // empty name instead of the title scene.
    if (Application::HasArgument("-scene")) return Application::ArgumentValue("-scene").value_or("");
    using Names = Lattice::NexaArgs::Names;
    // A spawn code wins over the master and spawner arguments when both are given.
    if (Application::HasArgument(Names::SpawnCode)) return QuickGameServerScene::kSceneName;
    if (Application::HasArgument(Names::StartMaster) || Application::HasArgument(Names::StartSpawner))
        return kServerScene;
    return std::string(kTitleScene);
}

}  // namespace content
