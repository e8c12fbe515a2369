/*
 * Draws the member rows and team panels that LobbyUi fills from the lobby's data, and sends the
 * request to switch teams.
 */
#include "frontend/online/lobby/lobby_rows.h"

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "framework/core/nexa.h"
#include "frontend/online/lobby/lobby_ui.h"
#include "frontend/online/window_basics.h"

namespace Lattice::MasterServer {

void LobbyUserUi::SetReady(bool isReady) {
    ReadyBackground->color = isReady ? ReadyColor : NotReadyColor;
    ReadyText->text = isReady ? ReadyNotification : NotReadyNotification;
}

void LobbyUserUi::SetReadyStatusVisibility(bool visible) { ReadyBackground->Object().SetActive(visible); }

void LobbyTeamUi::Setup(const LobbyTeamData& data) {
    name = data.Name;
    // A team Red with limits 1 and 5 reads "Red (min: 1, max:5)"; name itself stays plain, as
    // JoinTeam is given it.
    TeamName->text = ShowMinMax ? fmt::format("{} (min: {}, max:{})", name, data.MinPlayers, data.MaxPlayers) : name;
    Header->SetActive(!name.empty() || !DisableHeaderIfNameIsEmpty);
}

void LobbyTeamUi::OnJoinClick() {
    // The closure captures only the loading handle, so it does not depend on this panel still
    // being there.
    Lobby->JoinedLobby->JoinTeam(
        name, [loading = Nexa::ShowLoading("Switching teams")](bool joined, const std::string& error) {
            loading->Finish();
            if (!joined) ReportFailure(error);
        });
}

}  // namespace Lattice::MasterServer
