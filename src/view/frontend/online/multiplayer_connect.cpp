/*
 * Takes the player from the start menu to the games list or the account window. Connect is a
 * routine that polls the connection and the shared DataBase flags; StartConnection and
 * SwitchAccount both stop a running one before they start another. OnFrame watches for a lost
 * connection while a window that needs it is open, and Leave is the common way back to the main
 * buttons.
 */
#include "frontend/online/multiplayer_connect.h"

#include <ranges>

#include "framework/core/connection_to_master.h"
#include "framework/core/text_rules.h"
#include "framework/services/nexa_client.h"
#include "frontend/online/account/auth_ui_controller.h"
#include "frontend/online/regions.h"
#include "frontend/online/window_basics.h"
#include "frontend/start_menu.h"
#include "frontend/visibility.h"
#include "match/data_base.h"

namespace {

using Lattice::Nexa;

constexpr Seconds kPollPeriod = 0.1s;

DataBase& Store() { return *DataBase::dataBaseScript; }

// Gives "1.10.2" as {1, 10, 2}; an empty text, or a single part that does not parse, gives
// nothing.
std::optional<std::vector<int>> VersionParts(std::string_view version) {
    std::vector<int> parts;
    for (const auto part : std::views::split(version, '.')) {
        const auto number = Lattice::TextRules::ParseInt({part.begin(), part.end()});
        if (!number) return std::nullopt;
        parts.push_back(*number);
    }
    return parts.empty() ? std::nullopt : std::optional(parts);
}

}  // namespace

std::string MultiplayerConnect::VersionMessage(std::string_view own, std::string_view server) {
    const auto ownParts = VersionParts(own);
    const auto serverParts = VersionParts(server);
    if (!ownParts || !serverParts) return "Internal Server Error";
    // Vectors compare number by number, so 1.9 is below 1.10, which a text comparison would
    // reverse. A version that is the beginning of the other is the lower one: 1.2 is below 1.2.0.
    return *ownParts < *serverParts ? "Please update your game" : "Server in maintenance. Please try again later.";
}

void MultiplayerConnect::OnStart() {
    Nexa::Client().Auth.LoggedIn.Add(*this, [this] {
        Log::Info("Logged in as {}", Nexa::Client().Auth.AccountInfo->Username);
        OpenGamesList();
    });
    Nexa::Client().Rooms.AccessReceived.Add(
        *this, [this](const Lattice::RoomAccessPacket& access) { startMenu->LoadingDescribeRoom(access.SceneName); });
}

void MultiplayerConnect::OnFrame() {
    const bool needsMaster = gameList->ActiveSelf() || quickAuthUi->Object().ActiveSelf();
    if (!needsMaster || Nexa::Connection().IsConnected()) return;
    Nexa::Client().Auth.LogOut();
    // Hiding both windows makes needsMaster false, so the message appears once and not on every
    // frame.
    Leave();
    Lattice::ShowMessage("You have disconnected from the server");
}

void MultiplayerConnect::StartConnection() {
    if (!Lattice::ConnectionToMaster::Instance()) return;
    Stop<&MultiplayerConnect::Connect>();
    Run<&MultiplayerConnect::Connect>(Goal::Games);
}

void MultiplayerConnect::SwitchAccount() {
    // Hidden before the log-out, since losing the connection with the list open would make OnFrame
    // report a disconnection.
    gameList->SetActive(false);
    Nexa::Client().Auth.LogOut();
    Stop<&MultiplayerConnect::Connect>();
    Run<&MultiplayerConnect::Connect>(Goal::Account);
}

Routine MultiplayerConnect::Connect(Goal goal) {
    ShowAll({sureWin, connectingWin});
    if (!Nexa::Connection().IsConnected()) {
        // Both belong to a connection that is gone.
        Nexa::Client().Auth.LogOut();
        // Cleared so that the wait below needs a fresh answer and does not pass on the one from
        // the last connection.
        Store().serverVersionCheckResponsed = false;
        quickAuthUi->Object().SetActive(false);
        while (!Store().hasPing) co_await Wait(kPollPeriod);
        RegionUI::singleton->SwitchServer(Store().fastestIpIndex);
    }
    while (!Nexa::Connection().IsConnected() || !Store().serverVersionCheckResponsed) co_await Wait(kPollPeriod);
    HideAll({sureWin, connectingWin});

    // Any difference in the text ends the attempt, even if the server's version is the older one.
    if (Store().version != Store().serverVersion) {
        CheckVersion();
        Leave();
    } else if (goal == Goal::Account) {
        quickAuthUi->Object().SetActive(true);
    } else {
        quickAuthUi->OnGuestAccessClick();
        OpenGamesList();
    }
}

void MultiplayerConnect::OpenGamesList() {
    gameList->SetActive(true);
    startMenu->DisableMainButton();
    startMenu->MultiplayerButton();
}

void MultiplayerConnect::StopConnection() {
    // Without this the routine would go on polling and could still open the games list.
    Stop<&MultiplayerConnect::Connect>();
    Lattice::ConnectionToMaster::Instance()->StopConnecting();
    HideAll({sureWin, connectingWin});
    Leave();
}

void MultiplayerConnect::Leave() {
    for (const auto& window : dependentWindows) window->SetActive(false);
    HideAll({gameList, quickAuthUi->Object()});
    startMenu->ShowMainButton();
}

void MultiplayerConnect::CheckVersion() {
    Lattice::ShowMessage(VersionMessage(Store().version, Store().serverVersion));
}
