/*
 * Lists the master's rooms and lobbies and lets the player join or report the selected one.
 * Showing the window or gaining a connection leads to RequestRooms, whose answer goes to Setup to
 * fill the rows. The selection is stored in the rows themselves, so UpdateGameJoinButton has to
 * run after each change to it. Joining splits by kind: a lobby is joined directly, while a room
 * needs an access, after a password prompt if it is protected.
 */
#include "frontend/online/games_list_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "framework/core/logging/logs.h"
#include "framework/core/nexa.h"
#include "framework/core/nexa_dict_keys.h"
#include "framework/core/text_rules.h"
#include "framework/services/nexa_client.h"
#include "frontend/languages.h"
#include "frontend/name_lines.h"
#include "frontend/online/nexa_ui.h"
#include "frontend/online/window_basics.h"
#include "match/data_base.h"
#include "match/map_names.h"

namespace Lattice::MasterServer {
namespace {

/// Sandbox is not played online.
constexpr std::size_t kOnlineModes = 4;

// Text that does not parse becomes -1, which is no place in the list, so the name is left blank.
std::string NameByNumber(std::span<const Line> names, const std::string& number) {
    return NameOf(names, TextRules::ParseInt(number).value_or(-1), "");
}

}  // namespace

void GamesListUiItem::Setup(const GameInfoPacket& data) {
    RawData = data;
    SetIsSelected(false);
    Name->text = data.Name;
    LockImage->SetActive(data.IsPasswordProtected);
    // Three players of at most eight read as "3/8"; without a positive limit the text is just "3".
    Online->text =
        std::to_string(data.OnlinePlayers) + (data.MaxPlayers > 0 ? fmt::format("/{}", data.MaxPlayers) : "");
    const StringDictionary& properties = data.Properties;
    CheckMode(properties.GetOr(NexaDictKeys::GameMode));
    CheckDifficulty(properties.GetOr(NexaDictKeys::GameDifficulty));
    // Games send the map's scene name, which is named here in this player's language.
    const std::string map = properties.GetOr(NexaDictKeys::MapName, UnknownMapName);
    // The last argument is the fallback, so a map that has no line here appears under the name
    // that was sent.
    MapName->text = NameOf(kMapLines, MapIndexOf(map), map);
}

void GamesListUiItem::CheckMode(const std::string& mode) {
    // Only modes 0 to 3 are named; a game that sends "4" gets a blank label.
    Mode->text = NameByNumber(std::span(kModeLines).first(kOnlineModes), mode);
}

void GamesListUiItem::CheckDifficulty(const std::string& difficulty) {
    Difficulty->text = NameByNumber(kDifficultyLines, difficulty);
}

void GamesListUiItem::SetIsSelected(bool selected) {
    isSelected = selected;
    BgImage->color = selected ? SelectedBgColor : DefaultBgColor;
}

// Left to the list, because selecting one row means deselecting the others.
void GamesListUiItem::OnClick() { ListView->Select(*this); }

void GamesListUi::OnWake() {
    // Has to precede UpdateGameJoinButton, which searches the rows through items.
    items.emplace(ItemTemplate, LayoutGroup);
    Nexa::Connection().Connected.Add(*this, [this] {
        // A hidden list skips the request, as OnEnable makes one when it is next shown.
        if (IsLive()) RequestRooms();
    });
    UpdateGameJoinButton();
}

void GamesListUi::OnEnable() {
    // Without a connection nothing is asked yet; the Connected handler does so later.
    if (Nexa::Connection().IsConnected()) RequestRooms();
}

void GamesListUi::RequestRooms() {
    if (!Nexa::Connection().IsConnected()) return Logs::Error("Tried to request rooms, but no connection was set");
    const auto loading = Nexa::ShowLoading("Retrieving Rooms list...");
    Nexa::Client().Matchmaker.FindGames(WhileAlive(*this, [this, loading](const std::vector<GameInfoPacket>& games) {
        loading->Finish();
        Setup(games);
    }));
}

void GamesListUi::Setup(const std::vector<GameInfoPacket>& games) {
    // Generate runs the row's Setup only for rows that receive a game. If five rows shrink to
    // three, a selection in the other two could otherwise linger and be found by GetSelectedItem.
    items->Iterate([](GamesListUiItem& row) { row.SetIsSelected(false); });
    items->Generate(games, [](const GameInfoPacket& game, GamesListUiItem& row) { row.Setup(game); });
    if (EmptyNotice) EmptyNotice->SetActive(games.empty());
    UpdateGameJoinButton();
}

Ref<GamesListUiItem> GamesListUi::GetSelectedItem() const {
    return items->FindObject([](const GamesListUiItem& row) { return row.IsSelected(); });
}

void GamesListUi::Select(GamesListUiItem& clicked) {
    // Sets every row in one pass: the clicked row flips and the others turn off, so at most one
    // stays selected. Clicking the selected row gives false for all of them.
    items->Iterate([&](GamesListUiItem& row) { row.SetIsSelected(&row == &clicked && !row.IsSelected()); });
    UpdateGameJoinButton();
}

void GamesListUi::UpdateGameJoinButton() {
    GameJoinButton->interactable = ReportButton->interactable = static_cast<bool>(GetSelectedItem());
}

void GamesListUi::OnJoinGameClick() {
    const auto row = GetSelectedItem();
    if (!row) return;
    if (row->IsLobby()) return OnJoinLobbyClick(row->RawData);
    if (!row->IsPasswordProtected()) return JoinRoom(row->GameId(), "");
    auto prompt = DialogBoxData::CreateTextInput(
        "Room is password protected. Please enter the password to proceed",
        WhileAlive(*this, [this, id = row->GameId()](const std::string& password) { JoinRoom(id, password); }));
    prompt.InputIsSecret = true;
    if (!Nexa::ShowDialog(prompt)) {
        Logs::Error(fmt::format("Tried to show an input to enter room password, but nothing handled the event: {}",
                                Nexa::EventNames::ShowDialogBox));
    }
}

void GamesListUi::JoinRoom(std::int32_t roomId, const std::string& password) {
    Nexa::Client().Rooms.GetAccess(roomId, OnPassReceived, password);
}

// An access has gone to the room connector by now.
void GamesListUi::OnPassReceived(const std::optional<RoomAccessPacket>& access, const std::string& error) {
    if (!access) ReportFailure(error);
}

void GamesListUi::OnJoinLobbyClick(const GameInfoPacket& game) {
    const auto loading = Nexa::ShowLoading("Joining lobby");
    const auto onAnswer = [this, loading](const std::shared_ptr<JoinedLobby>& lobby, const std::string& error) {
        loading->Finish();
        if (!lobby) return ShowMessage(error);
        // The list closes only once the lobby is on display; otherwise it stays open for another
        // choice.
        if (NexaUi::DisplayLobby(*lobby)) return OnCloseClick();
        Logs::Error(
            "Couldn't find appropriate UI element to display lobby data in the scene. Override OnJoinLobbyClick "
            "method, if you want to handle this differently");
    };
    Nexa::Client().Lobbies.JoinLobby(game.Id, WhileAlive(*this, onAnswer));
}

void GamesListUi::OnReportClick() { ReportWindow->SetActive(true); }

void GamesListUi::ConfirmReport() {
    ReportWindow->SetActive(false);
    const auto row = GetSelectedItem();
    // The selection is looked up again because a refresh may have cleared it while the report
    // window was open.
    if (!row) return;
    const std::string device = DataBase::dataBaseScript ? DataBase::dataBaseScript->dataHash : "";
    // The text is the hash and the game's id around a colon, as in "abc:12" for game 12. The hash
    // is left blank when there is no dataBaseScript. The reply is shown whatever its status, and
    // the handler captures nothing, so it does not depend on this window still existing.
    Nexa::Connection().SendMessage(
        CustomOpCodes::ReportOffensiveRoomName, fmt::format("{}:{}", device, row->GameId()),
        [](ResponseStatus, const IncommingMessage& reply) { ShowMessage(reply.AsString()); });
}

void GamesListUi::OnCreateGameClick() {
    if (!CreateRoomWindow) return Logs::Error("You need to set a CreateRoomWindow");
    CreateRoomWindow->SetActive(true);
}

// The rows and the selection stay as they are until the list is shown again and the new answer
// replaces them.
void GamesListUi::OnCloseClick() { Object().SetActive(false); }

}  // namespace Lattice::MasterServer
