/*
 * Builds a playable match on one map. The store drives it: BuildMatchScene makes or finds the
 * store and writes the map index into it, and BuildMatchCore then reads from it whether the
 * process is a game server, which decides the components that go beside the room. The map, combat,
 * player and director are all built from one MapPlan, loaded once per scene.
 */
#include "content/scenes/match_scene.h"

#include "content/combat/combat.h"
#include "content/director/director.h"
#include "content/maps/map_plan.h"
#include "content/player/player.h"
#include "content/scenes/store.h"
#include "content/units/units.h"
#include "engine/scene/scene.h"
#include "hosting/arena_game_room.h"
#include "hosting/arena_game_terminator.h"
#include "hosting/arena_room_connector.h"
#include "hosting/arena_server_starter.h"
#include "hosting/net_manager.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "match/network_port.h"
#include "match/network_type_ctr.h"
#include "player/hud_readouts.h"

namespace content {
namespace {

Template PlayerHub() {
    // Made here, not in the recipe, so that every peer knows them before the first spawn arrives.
    return net::Spawnable(
        {"PlayerHub", [soldier = SoldierRecord(), placedSquad = PlacedSquad(), aiSquad = AiSquad(),
                       projectile = ProjectileCarrier(), obstacle = ObstacleHandle()](SceneObject& object) {
             auto& hub = object.Add<NetworkPlayerCtrl>();
             hub.unitSync = soldier;
             hub.spawnGroup = placedSquad;
             hub.spawnAIGroup = aiSquad;
             hub.grenadeSync = projectile;
             hub.obstacleSync = obstacle;
         }});
}

/// The registry, and the three ways into a match: on the local network, as an online room, and as its guest.
void BuildMatchCore(const DataBase& store) {
    SceneObject& records = Scene::Create("DataTemp");
    records.Add<DataTemp>();
    records.Add<SoldierCountReadout>();

    SceneObject& network = Scene::Create("NetworkManager");
    auto& manager = network.Add<NetManager>();
    manager.playerTemplate = PlayerHub();
    network.Add<NetworkPort>();
    network.Add<NetworkTypeCtr>();

    auto& room = network.Add<ArenaGameRoom>();
    // Manager and room refer to each other, so both must exist before the links are set.
    manager.GameRoom = room;
    room.NetworkManager = manager;
    room.QuitAppIfDisconnected = store.gameServer;
    // A game server gets the starter and the terminator, any other process the connector, whose
    // failed and lost connections both lead to the store's offline scene.
    if (store.gameServer) {
        network.Add<ArenaServerStarter>().NetworkManager = manager;
        Scene::Create("Terminator").Add<ArenaGameTerminator>().Room = room;
    } else {
        auto& connector = network.Add<ArenaRoomConnector>();
        connector.NetworkManager = manager;
        connector.ConnectionFailedScene = connector.DisconnectedScene = {store.offlineScene};
    }
}

void BuildMatchScene(int map) {
    const Ref<DataBase> fresh = BuildStore();
    // Only a store made here is marked as the server's. One from an earlier scene keeps the role
    // it was given there.
    if (fresh) fresh->networkInfo.isServer = true;
    // A fresh store is still asleep, so it is reached through the returned reference and not
    // through the static pointer.
    DataBase& store = fresh ? *fresh : *DataBase::dataBaseScript;
    store.gameMap = map;

    const MapPlan plan = LoadMapPlan(kMapNames.at(map));
    BuildMap(plan);
    BuildMatchCore(store);
    BuildUnits();
    BuildCombat(plan);
    BuildPlayer(plan);
    BuildLoadoutWindow();
    BuildDirector(plan);
}

}  // namespace

void RegisterMatchScenes() {
    for (int map = 0; map < std::ssize(kMapNames); ++map) {
        // The index is captured by value because the builder runs after the loop has moved on.
        Scene::Register(
            std::string(kMapNames.at(map)), [map] { BuildMatchScene(map); }, Scene::Kind::Game);
    }
}

}  // namespace content
