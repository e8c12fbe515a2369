#pragma once

#include <optional>

#include "engine/math/color.h"
#include "framework/core/scene/generic_ui_list.h"
#include "framework/services/matchmaker/game_info_packet.h"
#include "framework/services/rooms/room_packets.h"

class Button;
class Label;
class Picture;

namespace Lattice::MasterServer {

class GamesListUi;

/// One row of the games list.
class GamesListUiItem : public Component {
public:
    Ref<Label> Name, Online, MapName, Mode, Difficulty;
    Ref<SceneObject> LockImage;
    Ref<Picture> BgImage;
    Ref<GamesListUi> ListView;
    Color DefaultBgColor, SelectedBgColor;
    std::string UnknownMapName = "Unknown";

    GameInfoPacket RawData;

    /// Deselects the row.
    void Setup(const GameInfoPacket& data);
    // Each takes a property's text. One that it does not know leaves the label blank.
    void CheckMode(const std::string& mode);
    void CheckDifficulty(const std::string& difficulty);

    std::int32_t GameId() const { return RawData.Id; }
    bool IsLobby() const { return RawData.Type == GameInfoType::Lobby; }
    bool IsPasswordProtected() const { return RawData.IsPasswordProtected; }
    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool selected);
    void OnClick();

private:
    bool isSelected = false;
};

/// The master's rooms and lobbies, to join or to report. It refreshes whenever it is shown.
class GamesListUi : public Component {
public:
    Ref<SceneObject> CreateRoomWindow, ReportWindow;
    Ref<Button> GameJoinButton, ReportButton;
    /// Makes a `GamesListUiItem`.
    Template ItemTemplate;
    Ref<SceneObject> LayoutGroup;
    /// Shown in place of an empty list; optional.
    Ref<SceneObject> EmptyNotice;

    void HandleRoomsShowEvent() { Object().SetActive(true); }
    void RequestRooms();
    void Setup(const std::vector<GameInfoPacket>& games);
    Ref<GamesListUiItem> GetSelectedItem() const;
    /// Or deselects it, when it is selected.
    void Select(GamesListUiItem& clicked);

    void OnRefreshClick() { RequestRooms(); }
    void OnJoinGameClick();
    void OnReportClick();
    void ConfirmReport();
    void OnCreateGameClick();
    void OnCloseClick();

private:
    void OnWake() override;
    void OnEnable() override;
    void UpdateGameJoinButton();
    void JoinRoom(std::int32_t roomId, const std::string& password);
    static void OnPassReceived(const std::optional<RoomAccessPacket>& access, const std::string& error);
    void OnJoinLobbyClick(const GameInfoPacket& game);

    std::optional<GenericUIList<GamesListUiItem>> items;
};

}  // namespace Lattice::MasterServer
