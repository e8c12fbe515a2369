/*
 * Sets up a game server's scene: it marks the store as a server's, then creates the link to the
 * master server and the bootstrap object.
 */
#include "content/scenes/game_server_scene.h"

#include "content/scenes/store.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene.h"
#include "framework/core/connection_to_master.h"
#include "hosting/bootstrap.h"
#include "match/data_base.h"

namespace content {

void BuildGameServerScene() {
    // BuildStore can return nothing; the flag is then skipped and the rest is still built.
    if (const auto store = BuildStore()) store->gameServer = true;

    auto& connection = Scene::Create("ConnectionToMaster").Add<Lattice::ConnectionToMaster>();
    connection.ServerPort = Settings::Get("master.port").Int();
    connection.ConnectOnStart = true;
    connection.CheckConnection = true;

    Scene::Create("Bootstrap").Add<QuickGameServerScene>();
}

}  // namespace content
