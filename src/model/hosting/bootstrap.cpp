/*
 * Picks the first real scene of a process from its command line, at once or when the master is
 * connected, and sets the log levels.
 */
#include "hosting/bootstrap.h"

#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "framework/core/logging/logs.h"
#include "framework/core/nexa.h"
#include "framework/core/nexa_args.h"
#include "match/data_base.h"

using Lattice::Nexa;

namespace {

void LoadRequestedScene() {
    const auto& scene = Nexa::Args().LoadScene;
    // Without the comparison, a bootstrapper inside the requested scene could load that scene
    // again each time it wakes.
    if (scene && *scene != Scene::CurrentName()) Scene::Load(*scene);
}

}  // namespace

void QuickGameServerScene::OnStart() {
    // DataBase::Inital sets a game server to local-network play, in which the room does not
    // register, so this has to come after it.
    DataBase::dataBaseScript->networkInfo.networkType = DataBase::kOnline;
    const auto& scene = Nexa::Args().LoadScene;
    if (!scene || !Scene::IsGameScene(*scene)) {
        Logs::Error(scene ? "Invalid scene name" : "A scene to load was not provided");
        return Application::Quit(1);
    }
    Nexa::Connection().AddConnectionListener(*this, LoadRequestedScene);
}

void SimpleBootstrapper::OnWake() {
    Logs::Logger().LogLevel = GlobalLogsLevel;
    Nexa::Create::Logger("SimpleBootstrapper", BootstrapperLogLevel);
    if (!EnableSceneLoading) return;
    if (OnlyAfterConnected) {
        Nexa::Connection().AddConnectionListener(*this, LoadRequestedScene);
    } else {
        LoadRequestedScene();
    }
}
