/*
 * Marks a newly made store as a game server's, then adds a checked connection to the master and
 * the bootstrap component; an existing store keeps its flag.
 */
#include "content/scenes/game_server_scene.h"

#include "content/scenes/server_scene.h"
#include "content/scenes/store.h"
#include "engine/scene/scene.h"
#include "framework/core/connection_to_master.h"
#include "hosting/bootstrap.h"
#include "match/data_base.h"

namespace content {

void BuildGameServerScene() {
    if (const auto store = BuildStore()) store->gameServer = true;
    AddConnectionToMaster().CheckConnection = true;
    Scene::Create("Bootstrap").Add<QuickGameServerScene>();
}

}  // namespace content
