/*
 * Puts together what the title scene needs for online play. BuildOnlineWindows first sees to the
 * connection and the regions, then adds the components to the layer, builds the list of games with
 * the chat, the account windows and the create window, and wires them to MultiplayerConnect and
 * StartMenu. The order matters: later steps look up nodes of the list by path and collect windows
 * made before.
 */
#include "content/online/online_windows.h"

#include "content/ui/notices.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "framework/core/connection_to_master.h"
#include "frontend/line.h"
#include "frontend/online/account/auth_ui_controller.h"
#include "frontend/online/connection_status.h"
#include "frontend/online/games_list_ui.h"
#include "frontend/online/multiplayer_connect.h"
#include "frontend/online/regions.h"
#include "frontend/start_menu.h"
#include "hosting/arena_room_connector.h"
#include "match/data_base.h"

namespace content {
namespace {

using namespace Lattice;
using ui::Node;

void BuildMasterConnection() {
    // An existing connection is kept as it is, so building the windows again neither makes a
    // second one nor changes its port and callback.
    if (ConnectionToMaster::Instance()) return;
    auto& connection = Scene::Create("ConnectionToMaster").Add<ConnectionToMaster>();
    connection.ServerPort = Settings::Get("master.port").Int();
    connection.ServerVersionReceived = [](const std::string& version) {
        // The data base is looked up when the version arrives, not when the callback is set. The
        // version is stored before the flag, so code that waits for the flag finds it filled in.
        DataBase::dataBaseScript->serverVersion = version;
        DataBase::dataBaseScript->serverVersionCheckResponsed = true;
    };
}

std::vector<RegionUI::Region> ConfiguredRegions() {
    // An address from the arguments takes the place of the configured list. It becomes the only
    // region, with the address also as its name, and the settings are not read.
    if (const auto& address = Nexa::Args().MasterIp) return {{*address, *address}};
    const DataNode& list = Settings::Get("online.regions");
    // An empty list is reported as a configuration error, since there would be no master to
    // connect to.
    if (list.Items().empty()) list.Fail("at least one region is needed");
    std::vector<RegionUI::Region> regions;
    for (const DataNode& region : list.Items()) regions.push_back({region["name"].Text(), region["address"].Text()});
    return regions;
}

Node BuildAccountSummary(Node layer, AuthUiController& accounts, MultiplayerConnect& connect) {
    // In English, like the account windows that it leads to.
    const ui::Modal window = ui::Dialog(layer, "Account", "Account");
    ui::AddCloseButton(window);
    // Holds the root by value, because the handler runs after this function has returned. Both
    // buttons below get it as their first action and the step that leads on as their second.
    const auto close = [root = window.root] { root.Hidden(); };
    accounts.UsernameTexts.push_back(ui::AddValueRow(window.body, "Name"));
    accounts.RememberedAccountNotice =
        window.body.Paragraph("").Named("Remembered").FontSize(16).Tint(ui::kCaution).Hidden();
    // The notice sends the player to the button below it by the button's own words.
    constexpr std::string_view kSwitchText = "Log in or register";
    // Formatting happens twice. This call fills in the button's words and turns the doubled braces
    // into "{0}", which stays in the text as the place for the account's name.
    accounts.RememberedAccountText = fmt::format(
        "A log-in ends with each match, so you play as a guest now. To play as {{0}} again, choose \"{}\" below.",
        kSwitchText);
    accounts.ForRegisteredUsers = window.body.Button("Confirm e-mail address", close)
                                      .Named("Confirm")
                                      .OnClick(accounts, &AuthUiController::ShowEmailConfirmationWindow);
    window.body.Button(std::string(kSwitchText), close)
        .Named("Switch")
        .Primary()
        .OnClick(connect, &MultiplayerConnect::SwitchAccount);
    return window.root;
}

}  // namespace

MultiplayerConnect& BuildOnlineWindows(Node layer, StartMenu& startMenu) {
    BuildMasterConnection();
    auto& regions = layer.Add<RegionUI>();
    regions.regions = ConfiguredRegions();
    layer.Add<PingServer>();
    layer.Add<ArenaRoomConnector>();
    auto& connect = layer.Add<MultiplayerConnect>();
    connect.startMenu = startMenu;

    GamesListUi& games = BuildGamesList(layer);
    const Node list(games.Object());
    // Menu and connection share this one node, so both show and hide the same list.
    connect.gameList = startMenu.gameList = list;
    games.CreateRoomWindow = BuildCreateGameWindow(list);
    // Index 0 puts the chat to the left of the "Actions" column, which was there first. It grows
    // into the width which that column leaves.
    BuildChatWindow(list["Panel/Footer"]).Grow().Object().SetSiblingIndex(0);

    AuthUiController& accounts = BuildAccountWindows(layer);
    connect.quickAuthUi = accounts.QuickAuthWindow;
    connect.quickAuthUi->HideAtStart = true;
    // The button is added to a window of the account controller, but it acts on the connection, so
    // it is wired here where both are known.
    Node(connect.quickAuthUi->Object())["Panel"].Button("Back", connect, &MultiplayerConnect::Leave).Named("Back");
    const Node account = BuildAccountSummary(list, accounts, connect);
    // Gathered only now, because the windows must have been built and their fields set. The quick
    // log-in window is not among them; connect has it in a field of its own.
    connect.dependentWindows = {games.CreateRoomWindow,
                                games.ReportWindow,
                                account,
                                accounts.LoginWindow->Object(),
                                accounts.RegisterWindow->Object(),
                                accounts.PasswordResetWindow->Object(),
                                accounts.EmailConfirmationWindow->Object()};

    const Node header = list["Panel/Header"];
    regions.title = header.Caption("").Named("Region");
    regions.titleLine = Line::RegionIs;
    BuildStatusBadge(header).Get<ClientConnectionStatusUi>().InPlayersLanguage = true;
    // Once a log-in names who plays, guest or account, it shows that name; before, and after a change of language, its
    // own.
    const Node accountButton = header.Button(Line::Account, [account] { account.Object().SetActive(true); })
                                   .Named("Account")
                                   .WithIcon(ui::Icon::Person)
                                   .Size(170, 38);
    accounts.UsernameTexts.push_back(accountButton);
    // Back has two actions: the list closes itself, and the start menu brings back its main
    // button.
    header.Button(Line::Back, games, &GamesListUi::OnCloseClick)
        .Named("Back")
        .WithIcon(ui::Icon::Back)
        .Size(140, 38)
        .OnClick(startMenu, &StartMenu::ShowMainButton);

    // The dimmer is separate from the notice, which is why the undimmed kind is used below:
    // connect can switch each on its own. It is built first, so the notice lies above it.
    connect.sureWin = ui::AddDimmer(layer, "ConnectingDimmer");
    const ui::Notice connecting = ui::AddUndimmedNotice(layer, "Connecting", Line::Connecting, Line::ConnectingHint);
    ui::AddSpinner(connecting.root["Panel/Header"]);
    connect.connectingWin = connecting.Answer(Line::Cancel, connect, &MultiplayerConnect::StopConnection).root;
    return connect;
}

}  // namespace content
