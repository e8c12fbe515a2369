/*
 * Declares the pooled row and panel that LobbyUi uses, one per member and one per team, with the
 * texts and colours a row switches between.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "framework/lobbies/lobby_packets.h"

class Label;
class Picture;

namespace Lattice::MasterServer {

class LobbyUi;

/// One member in the lobby window.
class LobbyUserUi : public Component {
public:
    void SetReady(bool isReady);
    void SetReadyStatusVisibility(bool visible);

    /// Reads markup.
    Ref<Label> Username;
    Ref<Picture> ReadyBackground;
    Ref<Label> ReadyText;
    std::string ReadyNotification = "READY";
    std::string NotReadyNotification = "NOT READY";
    Color ReadyColor = Color::Hex(0x599F29);
    Color NotReadyColor = Color::Hex(0x666666);
};

/// One team's panel in the lobby window.
class LobbyTeamUi : public Component {
public:
    void Setup(const LobbyTeamData& data);
    void OnJoinClick();

    // Must be set before a click, since OnJoinClick dereferences it; LobbyUi::Initialize does so.
    Ref<LobbyUi> Lobby;
    Ref<Label> TeamName;
    Ref<SceneObject> Header, UsersLayoutGroup, JoinButton;
    bool DisableHeaderIfNameIsEmpty = true;
    bool ShowMinMax = true;

private:
    // Kept apart from the TeamName text, which may also carry the player limits.
    std::string name;
};

}  // namespace Lattice::MasterServer
