/*
 * Mirrors a joined lobby's data in pooled team panels and member rows. Initialize empties the
 * window and builds the teams; after that, member, master and state events go through ShowMembers,
 * which compares the rows with JoinedLobby->Data and ends in UpdateButtons. Chat, property and
 * status text events each update just their own part.
 */
#include "frontend/online/lobby/lobby_ui.h"

#include "engine/ui/label.h"
#include "framework/core/logging/logs.h"
#include "framework/services/rooms/room_connector.h"
#include "frontend/online/lobby/lobby_chat_ui.h"
#include "frontend/online/lobby/lobby_prop_controllers_ui.h"

namespace Lattice::MasterServer {
namespace {

void ShowLast(SceneObject& child, Ref<SceneObject> layout) {
    child.SetParent(layout, SceneObject::Keep::LocalPlace);
    child.SetSiblingIndex(layout->ChildCount());
    child.SetActive(true);
}

}  // namespace

void LobbyUi::Initialize(const std::shared_ptr<MasterServer::JoinedLobby>& lobby) {
    // ShowMembers and UpdateButtons read the lobby through this member, so it is set before they
    // run.
    JoinedLobby = lobby;
    Object().SetActive(true);
    Reset();

    const auto& data = lobby->Data;
    LobbyName->text = data.LobbyName;
    LobbyType->text = data.LobbyType;
    GameStatus->text = data.StatusText;
    // The panels must exist before ShowMembers, which places a new row through teams.at; a member
    // whose team has no panel would make that throw.
    for (const auto& [name, team] : data.Teams) {
        const auto panel = teams[name] = teamsPool->GetResource();
        panel->Lobby = this;
        panel->Setup(team);
        ShowLast(panel->Object(), TeamsLayoutGroup);
    }
    // UpdateButtons uses the list that this creates, so it comes before ShowMembers.
    if (PropControllers) PropControllers->Setup(data.Controls, data.LobbyProperties);
    ShowMembers();
}

void LobbyUi::Reset() {
    if (!teamsPool) teamsPool.emplace(TeamTemplate, TeamsLayoutGroup);
    if (!usersPool) usersPool.emplace(UserTemplate, Object());
    // The exchange empties the map before its rows go back, so no name keeps pointing at a row
    // that the pool may hand out again.
    for (const auto& [username, row] : std::exchange(users, {})) usersPool->Store(row);
    for (const auto& [name, panel] : std::exchange(teams, {})) teamsPool->Store(panel);
    Chat->Clear();
}

void LobbyUi::RemoveRow(const std::string& username) {
    // For an unknown name extract gives an empty node, and nothing is stored.
    if (const auto row = users.extract(username)) usersPool->Store(row.mapped());
}

void LobbyUi::ShowMembers() {
    const auto& data = JoinedLobby->Data;
    // Walks a copy, because RemoveRow erases from users and would invalidate the iterator in use.
    for (const auto& [username, row] : decltype(users)(users)) {
        if (!data.Players.Contains(username)) RemoveRow(username);
    }
    for (const auto& [username, member] : data.Players) {
        auto& row = users[username];
        // Only a new row is placed under a team; an existing one stays where it is and just has
        // its contents refreshed.
        if (!row) {
            row = usersPool->GetResource();
            ShowLast(row->Object(), teams.at(member.Team)->UsersLayoutGroup);
        }
        // The label reads markup, so the name is escaped while the two suffixes are not. With the
        // default texts, Ann as both the current player and the master shows as "Ann (You)
        // (Master)".
        row->Username->text = Label::Escape(username) +
                              (username == data.CurrentUserUsername ? CurrentPlayerText : "") +
                              (username == data.GameMaster ? MasterText : "");
        row->SetReady(member.IsReady);
        row->SetReadyStatusVisibility(data.EnableReadySystem && data.LobbyState == LobbyState::Preparations);
    }
    PlayerCount->text = fmt::format("{} Players ({} Max)", users.size(), data.MaxPlayers);
    UpdateButtons();
}

void LobbyUi::UpdateButtons() {
    const auto& data = JoinedLobby->Data;
    const auto self = CurrentUser();
    const bool isPreparing = data.LobbyState == LobbyState::Preparations;
    const bool isMaster = data.GameMaster == data.CurrentUserUsername;
    for (const auto& [name, panel] : teams) panel->JoinButton->SetActive(data.EnableTeamSwitching && name != self.Team);
    ReadyButton->SetActive(data.EnableReadySystem && isPreparing);
    ReadyButtonTick->SetActive(self.IsReady);
    StartButton->SetActive(isMaster && data.EnableManualStart && isPreparing);
    PlayButton->SetActive(data.LobbyState == LobbyState::GameInProgress);
    if (PropControllers) PropControllers->SetAllowEditing(isMaster && isPreparing);
}

void LobbyUi::OnMemberTeamChanged(const LobbyMemberData& member, const LobbyTeamData&) {
    // ShowMembers does not move existing rows, so the old one is dropped first and a row is then
    // placed under the team that Data gives.
    RemoveRow(member.Username);
    ShowMembers();
}

void LobbyUi::OnChatMessageReceived(const LobbyChatPacket& message) { Chat->OnMessageReceived(message); }

void LobbyUi::OnLobbyPropertyChanged(const std::string& property, const std::string& value) {
    if (PropControllers) PropControllers->OnPropertyChange(property, value);
}

void LobbyUi::OnLobbyStatusTextChanged(const std::string& statusText) { GameStatus->text = statusText; }

void LobbyUi::OnLobbyStateChange(LobbyState state) {
    // Ready marks and buttons depend on the state, so they are redrawn before any automatic join.
    ShowMembers();
    if (state == LobbyState::GameInProgress && AutoJoinGameWhenReady) OnPlayClick();
}

void LobbyUi::OnPlayClick() {
    JoinedLobby->GetLobbyRoomAccess(
        WhileAlive(*this, [this](const std::optional<RoomAccessPacket>& access, const std::string& error) {
            if (!access) {
                Chat->WriteError(error);
                return Logs::Error("Failed: " + error);
            }
            if (RoomConnector::Instance) RoomConnector::Connect(*access);
        }));
}

void LobbyUi::OnStartGameClick() {
    JoinedLobby->StartGame([](bool started, const std::string& error) { Logs::Error(!started, error); });
}

void LobbyUi::OnReadyClick() { JoinedLobby->SetReadyStatus(!CurrentUser().IsReady); }

void LobbyUi::OnLeaveClick() {
    // Without a connection no confirmation will come.
    JoinedLobby->HasLeft() ? OnLobbyLeft() : JoinedLobby->Leave();
}

}  // namespace Lattice::MasterServer
