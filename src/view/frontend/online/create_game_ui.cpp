/*
 * Checks the choices made in the window, packs them into properties and asks the master to spawn a
 * game server with them. The mode and difficulty are stored as their dropdowns change, while the
 * name, map and number of players are read at the click. The answer goes to the progress window,
 * which follows the request from there. waitingResponse allows one unanswered request at a time,
 * and is released by the answer or by a lost connection.
 */
#include "frontend/online/create_game_ui.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/picture.h"
#include "framework/core/logging/logs.h"
#include "framework/core/nexa.h"
#include "framework/core/nexa_dict_keys.h"
#include "framework/core/text_rules.h"
#include "framework/services/nexa_client.h"
#include "frontend/languages.h"
#include "frontend/online/create_game_progress_ui.h"
#include "frontend/online/window_basics.h"

namespace Lattice::MasterServer {
namespace {

// Indexed by mode. Each entry is the place of an option in the MaxPlayers dropdown, not a number
// of players: mode 1 selects option 2, the third in the list.
constexpr int kPlayersOptionByMode[] = {0, 2, 1, 1};

}  // namespace

void CreateGameUi::ShowError(std::string text) { ShowMessage(std::move(text)); }

void CreateGameUi::OnWake() {
    FindIfUnset(ProgressUi);
    // Must come before OnMapChange, since GetSelectedMap returns null while the dropdown has no
    // options.
    NameMaps();
    OnMapChange();
    // A request that a lost connection cuts off is never answered.
    Nexa::Connection().Disconnected.Add(*this, [this] { waitingResponse = false; });
}

void CreateGameUi::OnEnable() {
    if (SetAsLastSiblingOnEnable) BringToFront(Object());
    // The language may have changed since the window was last shown.
    NameMaps();
}

void CreateGameUi::NameMaps() {
    Map->options.clear();
    // One option for each map, in the same order, because GetSelectedMap uses the option's place
    // as an index into Maps.
    for (const MapSelection& map : Maps) Map->options.push_back(map.ShownName ? TextOf(*map.ShownName) : map.Name);
    Map->Refresh();
}

// By its place: the caption is in the player's language, and a name sent to the master is not.
const CreateGameUi::MapSelection* CreateGameUi::GetSelectedMap() const {
    const int chosen = Map->Value();
    // The pointer leads into Maps, so it holds only until that vector changes.
    return !Map->options.empty() && chosen >= 0 && chosen < std::ssize(Maps) ? &Maps[chosen] : nullptr;
}

void CreateGameUi::OnMapChange() {
    const MapSelection* map = GetSelectedMap();
    if (map == nullptr) return Logs::Error("Invalid map selection");
    MapImage->sprite = map->Sprite;
}

void CreateGameUi::OnModeChange(Ref<Dropdown> dropdown) {
    chosenMode = gameMode = dropdown->Value();
    // A mode past the end of the table, such as 4, leaves the number of players as it was.
    if (gameMode < std::ssize(kPlayersOptionByMode)) MaxPlayers->SetValue(kPlayersOptionByMode[gameMode]);
}

void CreateGameUi::OnDifficultyChange(Ref<Dropdown> dropdown) { chosenDifficulty = gameDifficulty = dropdown->Value(); }

std::string CreateGameUi::Objection(const std::string& name, int players) const {
    if (RequireAuthentication && !Nexa::Client().Auth.IsLoggedIn()) return "You have disconnected from the server";
    // Counts UTF-16 units, so a character outside the basic plane counts twice: eight of them make
    // 16 and exceed the default limit of 14.
    const auto length = static_cast<int>(TextRules::Utf16Length(name));
    if (name.empty() || length < MinNameLength || length > MaxNameLength) {
        return fmt::format("Invalid length of game name, should be between {} and {}", MinNameLength, MaxNameLength);
    }
    if (players < MaxPlayersLowerLimit || players > MaxPlayersUpperLimit) {
        return fmt::format("Invalid number of max players. Value should be between {} and {}", MaxPlayersLowerLimit,
                           MaxPlayersUpperLimit);
    }
    return GetSelectedMap() == nullptr ? "Invalid map selection" : "";
}

void CreateGameUi::OnCreateClick() {
    if (!ProgressUi) return Logs::Error("You need to set a ProgressUi");
    const std::string name = TextRules::Trim(RoomName->Value());
    // Text that is not a number becomes 0, which Objection turns down under the default lower
    // limit of 2.
    const int players = TextRules::ParseInt(MaxPlayers->SelectedText()).value_or(0);
    if (const std::string objection = Objection(name, players); !objection.empty()) return ShowError(objection);
    // Tests and sets the flag in one step. It stands after the checks, so a rejected form does not
    // block the next click.
    if (std::exchange(waitingResponse, true)) return;

    StringDictionary properties;
    properties[NexaDictKeys::MaxPlayers] = std::to_string(players);
    properties[NexaDictKeys::RoomName] = name;
    // Not null here, because Objection has already turned down a missing map.
    properties[NexaDictKeys::MapName] = GetSelectedMap()->Name;
    properties[NexaDictKeys::SceneName] = GetSelectedMap()->Scene.SceneName;
    properties[NexaDictKeys::GameMode] = std::to_string(gameMode);
    properties[NexaDictKeys::GameDifficulty] = std::to_string(gameDifficulty);
    const auto onAnswer = [this](const std::shared_ptr<SpawnRequestController>& request, const std::string& error) {
        waitingResponse = false;
        // Also called with null after a failure, to stop following an earlier request. Display
        // does not hide the window for null, so that is done separately below.
        ProgressUi->Display(request);
        if (request) return;
        ProgressUi->Object().SetActive(false);
        ReportFailure("Failed to create a game: " + error);
    };
    Nexa::Client().Spawners.RequestSpawn(properties, "", WhileAlive(*this, onAnswer));
}

}  // namespace Lattice::MasterServer
