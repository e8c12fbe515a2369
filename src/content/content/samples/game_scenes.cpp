/*
 * Registers the playable samples: the mini game, and two world zones whose portals lead to each
 * other. Each scene is put together from an island, a network object and a display. `BuildNetwork`
 * picks the role of the process, which is a spawned room server, a guest in a room, or a lone
 * player who hosts for himself. In the last case the room that it returns is empty, and the
 * callers test for that.
 */
#include "content/samples/mini_models.h"
#include "content/samples/samples.h"
#include "content/ui/ui.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/services/nexa_client.h"
#include "framework/services/spawners/nexa_spawners_server.h"
#include "hosting/arena_game_terminator.h"
#include "hosting/arena_room_connector.h"
#include "hosting/arena_server_starter.h"
#include "samples/mini_game/mini_game_ui.h"
#include "samples/mini_game/mini_network_managers.h"
#include "samples/world/world_demo_zone_room.h"

namespace content {
namespace {

using ui::Node;

constexpr int kSeats = 10;
constexpr IslandColors kSummer{.grass = 0x6fa84a, .leaves = 0x2f7a45};
constexpr IslandColors kAutumn{.grass = 0xb59a4e, .leaves = 0xc2552b};

bool IsSpawned() { return Lattice::NexaSpawnersServer::IsSpawnedProccess(); }

void BuildDisplay(const char* title, const char* leaveTo) {
    const Node canvas = ui::MakeCanvas(Scene::Create("Canvas"));
    auto& display = canvas.Add<MiniGameUi>();
    display.Labels = canvas.Layer("Labels");

    const Node purse =
        canvas.AddRow("Purse").Background(ui::kPanel).Pad(16, 10).At(ui::kTopLeft, {ui::kMargin, -ui::kMargin});
    purse.Text(title).Tint(ui::kMutedText);
    purse.Icon(ui::Icon::Coin, 26).Tint(ui::kCaution);
    display.Coins = purse.Text("0").Named("Coins").FontSize(ui::kHeadingSize).Bold();

    const Node bar = canvas.AddRow("Bar", 14).Background(ui::kPanel).Pad(14, 8).At(ui::kBottom, {0, 12});
    bar.KeyHint(Key::W, "Walk");
    bar.KeyHint(Key::S, "Back");
    bar.KeyHint(Key::A, "Left");
    bar.KeyHint(Key::D, "Right");
    display.AutoWalkBg = bar.Button("Auto-walk", display, &MiniGameUi::ToggleAutoWalk).Named("AutoWalk").Size(140, 36);
    // The button keeps the bare pointer, so `leaveTo` must outlive the canvas. The callers pass
    // scene name constants.
    bar.Button("Leave", [leaveTo] { Scene::Load(leaveTo); }).Named("Leave").WithIcon(ui::Icon::Exit).Size(120, 36);
}

/// Sets the scene up as a room's server or guest, and returns the room. For a lone player there is none.
template <class Room>
Ref<Room> BuildNetwork(const char* disconnectedScene) {
    auto& network = Scene::Create("NetworkManager");
    // Playing alone takes all three: no spawner started this process, no access to a room is
    // waiting, and client mode is not forced. If one fails, the process belongs to a room.
    if (!IsSpawned() && !ArenaRoomConnector::RoomAccess && !Lattice::Nexa::Client().Rooms.ForceClientMode) {
        auto& manager = network.Add<MiniNetworkManager>();
        manager.MiniPlayer = MiniPlayer();
        // Server and player are one process here, so there is nothing to register as a room.
        manager.HostOnStart = true;
        return {};
    }
    auto& manager = network.Add<NetworkManagerSample>();
    auto& room = network.Add<Room>();
    manager.MiniPlayer = MiniPlayer();
    manager.GameRoom = room;
    room.MaxPlayers = kSeats;
    // A spawned server without its connection has no one left to serve and quits. A guest keeps
    // the program and goes to `disconnectedScene` instead.
    room.QuitAppIfDisconnected = IsSpawned();
    if (IsSpawned()) {
        network.Add<ArenaServerStarter>();
    } else {
        auto& connector = network.Add<ArenaRoomConnector>();
        connector.ConnectionFailedScene = connector.DisconnectedScene = {disconnectedScene};
    }
    return room;
}

void BuildMiniGame() {
    BuildIsland(kSummer);
    const auto room = BuildNetwork<ArenaGameRoom>(kDemoClientScene);
    // `room` is set here, because a spawned process takes the second half of `BuildNetwork`.
    if (IsSpawned()) Scene::Create("Terminator").Add<ArenaGameTerminator>().Room = room;
    // A guest returns to the lobby client, and a lone player to the choice of demos.
    BuildDisplay("Meadow", room ? kDemoClientScene : kDemoScene);
}

// `id` is what the zone's room announces and what the neighbour's portal asks for, so both must
// come from the same entry.
struct Zone {
    const char* scene;
    const char* id;
    const char* title;
    IslandColors colors;
};
constexpr Zone kMainZone{kMainZoneScene, "Main", "Summer isle", kSummer};
constexpr Zone kSecondaryZone{kSecondaryZoneScene, "Secondary", "Autumn isle", kAutumn};

void RegisterZone(const Zone& zone, const Zone& neighbour) {
    // Captures by reference and runs when the scene is loaded, after this function has returned.
    // The zones passed in must therefore live on, as the two constants above do.
    const auto build = [&] {
        BuildIsland(zone.colors);
        BuildPortal(fmt::format("To the {}", neighbour.title), neighbour.id);
        // A zone opened without a room skips these settings but still gets its island, portal and
        // display.
        if (const auto room = BuildNetwork<WorldDemoZoneRoom>(kWorldLoadingScene)) {
            room->ZoneId = zone.id;
            room->IsPublic = room->AllowUsersRequestAccess =
                false;  // The master's world module hands out the accesses.
        }
        BuildDisplay(zone.title, kWorldScene);
    };
    Scene::Register(zone.scene, build, Scene::Kind::Game);
}

}  // namespace

void RegisterSampleGameScenes() {
    Scene::Register(kMiniGameScene, BuildMiniGame, Scene::Kind::Game);
    // Each zone is the other's neighbour, so the portals lead there and back.
    RegisterZone(kMainZone, kSecondaryZone);
    RegisterZone(kSecondaryZone, kMainZone);
}

}  // namespace content
