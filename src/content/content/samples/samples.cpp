/*
 * Builds the samples' menu scenes and registers them together with the playable ones. The builders
 * make a `SamplePage`, add components to its canvas, and hand them the widgets and scene names
 * that they work with. Helpers such as `AddDemoMaster`, `OfferMaster`, `OfferSpawner` and
 * `AddLogIn` hold what several scenes need, so that a combined scene behaves like its separate
 * counterparts. Which roles a process takes on depends on the scene, and in the world demo on its
 * arguments too.
 */
#include "content/samples/samples.h"

#include "content/online/lobby_windows.h"
#include "content/online/online_windows.h"
#include "content/samples/sample_page.h"
#include "content/scenes/server_scene.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/core/server/master_server_behaviour.h"
#include "framework/services/nexa_client.h"
#include "framework/services/spawners/spawner_behaviour.h"
#include "frontend/online/account/auth_ui_controller.h"
#include "frontend/online/games_list_ui.h"
#include "frontend/online/lobby/lobby_create_ui.h"
#include "frontend/online/lobby/lobby_ui.h"
#include "frontend/online/moving_widgets.h"
#include "hosting/arena_room_connector.h"
#include "samples/basics/basics_windows.h"
#include "samples/demo/demo_lobby_factories.h"
#include "samples/demo/demo_player_profiles.h"
#include "samples/demo/demo_scenes.h"
#include "samples/sockets/socket_test_programs.h"
#include "samples/world/world_demo_module.h"
#include "samples/world/world_demo_scenes.h"

namespace content {
namespace {

using namespace Lattice;
using ui::Icon;
using ui::Node;

/// A master with lobbies and the mini game's profiles, which spawns nothing but the mini game for its clients.
MasterServerBehaviour& AddDemoMaster() {
    auto& master = AddMasterServer();
    auto& modules = master.Object().AddChild("Samples");
    modules.Add<LobbiesModule>();
    modules.Add<DemoFactoriesSetup>();
    modules.Add<DemoPlayerProfiles>();
    // The search includes inactive objects, so it does not depend on whether the server is
    // switched on yet. The result is used without a test: `AddMasterServer` has to supply the
    // module.
    master.Object().GetInChildren<SpawnersModule>(Inactive::Include)->IsSceneOffered = [](const std::string& scene) {
        return scene == kMiniGameScene;
    };
    return master;
}

// `name` is both the caption that the user reads and the name of the input's node, so rewording
// one changes the other.
Node FilledInput(Node card, const char* name, const std::string& value) {
    card.Caption(name);
    const Node input = card.Input().Named(name);
    input.Get<InputField>().SetValue(value);
    return input;
}

void BuildBasics() {
    // The master comes before the page because its port is the default in two of the cards.
    const auto port = std::to_string(AddDemoMaster().Port);
    const SamplePage page(
        "Basics", "Start a master, connect to it and register a spawner: here, or each in a process of its own.", 900);
    const Node cards = page.body.AddRow("Roles", 14).Aligned(Align::Start, Align::Start);
    const auto card = [&](const char* name, const char* title) {
        const Node made = cards.Card(name).Grow().Height(280);
        made.Text(title).Bold();
        return made;
    };
    const auto action = [](Node parent, const char* text) {
        // The spacer takes up what is left of the card's fixed height, so the buttons line up at
        // the bottom however many inputs are above them.
        parent.Spacer();
        return parent.Button(text).Named("Go").Primary();
    };

    const Node master = card("Master", "1. Master server");
    auto& starter = master.Add<BasicsNexaStarterUi>();
    starter.Port = FilledInput(master, "Port", port);
    starter.StartButton = action(master, "Start");

    const Node client = card("Client", "2. Connection");
    auto& connector = client.Add<BasicsClientConnector>();
    connector.Address = FilledInput(client, "Address", kLoopbackAddress);
    connector.Port = FilledInput(client, "Port", port);
    connector.ConnectButton = action(client, "Connect");
    // The state of the connection concerns the other cards too, so it is shown in the page's
    // header.
    connector.Status = page.header.Caption("");

    const Node spawner = card("Spawner", "3. Spawner");
    auto& registrar = spawner.Add<BasicsSpawnerStarterUi>();
    // Must be set before the next line, which reads the default address from it.
    registrar.Spawner = AddSpawner();
    registrar.MachineIp = FilledInput(spawner, "This machine's address", registrar.Spawner->DefaultMachineIp);
    registrar.ExecutablePath = FilledInput(spawner, "Program (empty for this one)", "");
    registrar.RegisterButton = action(spawner, "Register");
    // Overrides the centred place that `SamplePage` gave the panel.
    page.body.At(ui::kBottom, {0, 70});
    BuildServerHud(page.canvas);
    page.Finish();
}

void BuildDemoChoice() {
    const SamplePage page("Lobby demo", "Run one server, and a client for each player.");
    // The component gets its scenes from here, and the buttons below merely call its methods. A
    // scene left unset would leave its button without a target.
    auto& choice = page.canvas.Add<DemoSelectScene>();
    choice.MasterAndSpawnerScene = {kDemoMasterAndSpawnerScene};
    choice.SpawnerScene = {kDemoSpawnerScene};
    choice.GameScene = {kMiniGameScene};
    choice.ClientScene = {kDemoClientScene};
    page.body.Button("Master and spawner", choice, &DemoSelectScene::SelectMasterAndSpawner)
        .WithIcon(Icon::Network)
        .Primary();
    page.body.Button("Client", choice, &DemoSelectScene::SelectClient).WithIcon(Icon::Person).Primary();
    page.body.Button("A further spawner", choice, &DemoSelectScene::SelectSpawner).WithIcon(Icon::Plus);
    page.body.Button("The mini game, alone", choice, &DemoSelectScene::SelectGame).WithIcon(Icon::Coin);
    page.Finish();
}

// Takes the base type, so that the plain master scene and the one with a spawner are wired by the
// same code.
void OfferMaster(const SamplePage& page, DemoMasterScene& offer) {
    offer.Master = AddDemoMaster();
    offer.StartMasterButton = page.body.Button("Start the master").Named("StartMaster").Primary();
}

/// Returns the connection to the master, which it needs.
ConnectionToMaster& OfferSpawner(const SamplePage& page) {
    // Sits on the page's canvas, where the combined scene has its `DemoMasterSpawnerScene` as
    // well.
    auto& offer = page.canvas.Add<DemoSpawnerScene>();
    offer.Spawner = AddSpawner();
    offer.StartSpawnerButton = page.body.Button("Start the spawner").Named("StartSpawner").Primary();
    BuildStatusBadge(page.header);
    return AddConnectionToMaster();
}

void BuildDemoMaster() {
    const SamplePage page("Master", "A master server with lobbies. Their games need a spawner too.");
    OfferMaster(page, page.canvas.Add<DemoMasterScene>());
    BuildServerHud(page.canvas);
    page.Finish();
}

void BuildDemoSpawner() {
    const SamplePage page("Spawner", "Starts game servers for a master, once it is connected to one.");
    // The connection that this returns is left at its defaults, since the master runs elsewhere
    // and may be up already.
    OfferSpawner(page);
    BuildServerHud(page.canvas);
    page.Finish();
}

void BuildDemoMasterAndSpawner() {
    const SamplePage page("Master and spawner", "Start both, then leave this window open for the clients.");
    OfferMaster(page, page.canvas.Add<DemoMasterSpawnerScene>());
    // The master in this very process is not running until its button is pressed, so a connection
    // attempt at the start would find nothing there.
    OfferSpawner(page).ConnectOnStart = false;
    BuildServerHud(page.canvas);
    page.Finish();
}

/// The connection and the account windows. The page is shown once the user is logged in.
AuthUiController& AddLogIn(const SamplePage& page) {
    // One who comes back from a game can still have the connection, and a second one must not be
    // added beside it.
    if (!ConnectionToMaster::Instance()) AddConnectionToMaster();
    BuildStatusBadge(page.header);
    // Hides the body at once and names it as what to show after the login. Whatever a caller puts
    // into the body is therefore out of sight until then.
    page.canvas.Add<DemoMainScene>().EnableObjectsOnLogIn = {page.body.Hidden()};
    auto& accounts = BuildAccountWindows(page.canvas);
    // The first badge is in the page's header and so hidden along with the body. This one shows
    // the connection while the user still has to log in. The path depends on the names inside the
    // window.
    BuildStatusBadge(Node(accounts.QuickAuthWindow->Object())["Panel/Header"]);
    // Waking logs the user out, which one who comes back from a game must not be.
    accounts.QuickAuthWindow->Object().SetActive(!Nexa::Client().Auth.IsLoggedIn());
    return accounts;
}

void BuildDemoClient() {
    const SamplePage page("Lobby demo",
                          "Gather in a lobby and collect coins together. A registered account keeps its coins.", 560);
    page.canvas.Add<ArenaRoomConnector>();
    AddLogIn(page);

    auto& games = BuildGamesList(page.canvas);
    Node(games.Object())["Panel/Header"]
        .Button("Back", games, &GamesListUi::OnCloseClick)
        .WithIcon(Icon::Back)
        .Size(140, 38);
    games.ReportButton->Object().SetActive(false);
    auto& create = BuildLobbyCreateWindow(page.canvas);
    // The id fills both fields of the entry, so a factory is listed under its id.
    for (const auto& factory : DemoLobbyFactories::kAll) create.LobbyFactories.push_back({factory.id, factory.id});
    // The one map here is also the one scene that `AddDemoMaster` offers to clients. A further map
    // needs a look at that filter as well.
    create.Maps = {{.SceneName = kMiniGameScene, .MapTitle = "Meadow"}};
    // The windows are linked as a chain: the list knows the window for a new lobby, and that one
    // knows the lobby's own. Each must exist before it can be assigned.
    create.LobbyUi = BuildLobbyWindow(page.canvas);
    games.CreateRoomWindow = create.Object();

    const Node choices = page.body.AddRow("Choices");
    choices.Button("Find a lobby", games, &GamesListUi::HandleRoomsShowEvent)
        .Named("Find")
        .WithIcon(Icon::Search)
        .Grow();
    choices.Button("New lobby", games, &GamesListUi::OnCreateGameClick)
        .Named("New")
        .WithIcon(Icon::Plus)
        .Primary()
        .Grow();
    // Part of the body, so the chat appears together with the buttons once the user is logged in.
    BuildChatWindow(page.body);
    page.Finish();
}

void BuildWorldEntrance() {
    const SamplePage page("World demo",
                          "Each zone is a game server of its own, and a portal leads from one to the other.");
    auto& entrance = page.canvas.Add<WorldDemoMainScene>();
    entrance.LoadingScene = {kWorldLoadingScene};
    page.body.Button("Enter the world", entrance, &WorldDemoMainScene::OnEnterWorldClick).Named("Enter").Primary();
    // `AddLogIn` also hides the body with the button above, so no one enters the world before
    // logging in.
    entrance.AccountWindows = AddLogIn(page).Object();

    // The same scene serves all roles. With the argument for it, this process is also the master
    // and gets its HUD; a plain client skips the block.
    if (Nexa::Args().StartMaster) {
        auto& master = AddMasterServer().Object();
        master.Add<DemoPlayerProfiles>();
        master.AddChild("World").Add<WorldDemoModule>();
        // Clients of this demo may not ask for servers to be spawned, in contrast to those of
        // `AddDemoMaster`, who may ask for the mini game.
        master.GetInChildren<SpawnersModule>(Inactive::Include)->EnableClientSpawnRequests = false;
        BuildServerHud(page.canvas);
    }
    // The presence of the argument is enough; its value is not looked at here.
    if (Nexa::Args().IsProvided(NexaArgs::Names::StartSpawner)) AddSpawner();
    page.Finish();
}

void BuildWorldLoading() {
    const SamplePage page("Travelling", "Asking the master for the way into the next zone.");
    page.header.Icon(Icon::Spinner, 28).Tint(ui::kAccent).Add<RotatingImageUi>();
    // Travel can fail in two places, while getting the access or while connecting to the room.
    // Both lead back to the entrance, so the user is not left on the spinner.
    page.canvas.Add<ArenaRoomConnector>().ConnectionFailedScene = {kWorldScene};
    page.canvas.Add<WorldDemoLoadingScene>().FailureScene = {kWorldScene};
    page.Finish();
}

template <class TestProgram>
void BuildSocketTest() {
    const SamplePage page("Socket test", "All that it does is in the log.");
    page.Finish(true);
    // Comes after `Finish`, unlike the components of the other scenes, so that the console is
    // already there when the program writes its first lines.
    page.canvas.Add<TestProgram>();
}

}  // namespace

// Registers the builders under their names without running them here. The names must match those
// that the menus above pass on as targets.
void RegisterSampleScenes() {
    Scene::Register(kBasicsScene, BuildBasics);
    Scene::Register(kDemoScene, BuildDemoChoice);
    Scene::Register(kDemoMasterScene, BuildDemoMaster);
    Scene::Register(kDemoSpawnerScene, BuildDemoSpawner);
    Scene::Register(kDemoMasterAndSpawnerScene, BuildDemoMasterAndSpawner);
    Scene::Register(kDemoClientScene, BuildDemoClient);
    Scene::Register(kWorldScene, BuildWorldEntrance);
    Scene::Register(kWorldLoadingScene, BuildWorldLoading);
    Scene::Register(kTestServerScene, BuildSocketTest<SocketTestServer>);
    Scene::Register(kTestClientScene, BuildSocketTest<SocketTestClient>);
    RegisterSampleGameScenes();
}

}  // namespace content
