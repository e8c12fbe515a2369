#pragma once

#include "framework/core/scene/generic_pool.h"
#include "framework/lobbies/joined_lobby.h"
#include "frontend/online/lobby/lobby_rows.h"

namespace Lattice::MasterServer {

class LobbyChatUi;
class LobbyPropControllersUi;

/// The window of a joined lobby. A member who has it open when the game starts is taken into the game.
class LobbyUi : public Component, public ILobbyListener {
public:
    void Initialize(const std::shared_ptr<MasterServer::JoinedLobby>& lobby) override;

    void OnPlayClick();
    void OnStartGameClick();
    void OnReadyClick();
    void OnLeaveClick();

    /// They make a `LobbyUserUi` and a `LobbyTeamUi`.
    Template UserTemplate, TeamTemplate;
    Ref<SceneObject> TeamsLayoutGroup;
    Ref<Label> LobbyName, LobbyType, GameStatus, PlayerCount;
    Ref<LobbyChatUi> Chat;
    /// Optional.
    Ref<LobbyPropControllersUi> PropControllers;
    Ref<SceneObject> PlayButton, ReadyButton, ReadyButtonTick, StartButton;
    /// Markup that follows a member's name.
    std::string MasterText = "<color=orange> (Master)</color>";
    std::string CurrentPlayerText = "<color=green> (You)</color>";
    bool AutoJoinGameWhenReady = true;

    /// The lobby that it shows.
    std::shared_ptr<MasterServer::JoinedLobby> JoinedLobby;

private:
    void OnMemberJoined(const LobbyMemberData&) override { ShowMembers(); }
    void OnMemberLeft(const LobbyMemberData&) override { ShowMembers(); }
    void OnMasterChanged(const std::string&) override { ShowMembers(); }
    void OnMemberReadyStatusChanged(const LobbyMemberData&, bool) override { ShowMembers(); }
    void OnMemberTeamChanged(const LobbyMemberData& member, const LobbyTeamData&) override;
    void OnLobbyLeft() override { Object().SetActive(false); }
    void OnChatMessageReceived(const LobbyChatPacket& message) override;
    void OnLobbyPropertyChanged(const std::string& property, const std::string& value) override;
    void OnLobbyStatusTextChanged(const std::string& statusText) override;
    void OnLobbyStateChange(LobbyState state) override;

    void Reset();
    /// Brings the rows, the buttons and the count in line with the lobby.
    void ShowMembers();
    void UpdateButtons();
    void RemoveRow(const std::string& username);
    LobbyMemberData CurrentUser() const {
        return JoinedLobby->Data.Players.GetOr(JoinedLobby->Data.CurrentUserUsername);
    }

    std::optional<GenericPool<LobbyTeamUi>> teamsPool;
    std::optional<GenericPool<LobbyUserUi>> usersPool;
    std::map<std::string, Ref<LobbyTeamUi>> teams;
    std::map<std::string, Ref<LobbyUserUi>> users;
};

}  // namespace Lattice::MasterServer
