#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "framework/core/scene/scene_field.h"
#include "frontend/line.h"

class Dropdown;
class InputField;
class Picture;

namespace Lattice::MasterServer {

class CreateGameProgressUi;

/// Asks the master for a game server with the chosen map, rules and name.
class CreateGameUi : public Component {
public:
    struct MapSelection {
        /// Sent as the game's map name, which every player's games list names in their own language.
        std::string Name;
        SceneField Scene;
        ::Sprite Sprite;
        /// The line that names the map to the player; without one the player sees `Name`.
        std::optional<Line> ShownName;
    };

    std::vector<MapSelection> Maps;
    /// Its options name the maps in the player's language, in the order of `Maps`.
    Ref<Dropdown> Map;
    /// Its options are numbers.
    Ref<Dropdown> MaxPlayers;
    Ref<Picture> MapImage;
    Ref<InputField> RoomName;
    /// Looked up in the scene when unset.
    Ref<CreateGameProgressUi> ProgressUi;

    int MinNameLength = 3, MaxNameLength = 14;
    int MaxPlayersLowerLimit = 2, MaxPlayersUpperLimit = 10;
    bool RequireAuthentication = true;
    bool SetAsLastSiblingOnEnable = true;

    static void ShowError(std::string text);

    void OnCreateClick();
    void OnMapChange();
    /// Also presets the number of players.
    void OnModeChange(Ref<Dropdown> dropdown);
    void OnDifficultyChange(Ref<Dropdown> dropdown);
    /// The map of the chosen option; null without one.
    const MapSelection* GetSelectedMap() const;

    /// The mode and difficulty last chosen here. They outlast the title scene, so that the window offers them again
    /// after a match.
    static inline int chosenMode = 0, chosenDifficulty = 0;

private:
    void OnWake() override;
    void OnEnable() override;
    /// In the current language.
    void NameMaps();
    /// Empty when the game may be created.
    std::string Objection(const std::string& name, int players) const;

    int gameMode = 0;
    int gameDifficulty = 0;
    bool waitingResponse = false;
};

}  // namespace Lattice::MasterServer
