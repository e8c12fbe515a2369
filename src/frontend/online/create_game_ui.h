#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "framework/core/scene/scene_field.h"

class Dropdown;
class InputField;
class Picture;

namespace Lattice::MasterServer {

class CreateGameProgressUi;

/// Asks the master for a game server with the chosen map, rules and name.
class CreateGameUi : public Component {
public:
    struct MapSelection {
        std::string Name;
        SceneField Scene;
        ::Sprite Sprite;
    };

    std::vector<MapSelection> Maps;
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
    /// Null when no map has the chosen name.
    const MapSelection* GetSelectedMap() const;

private:
    void OnWake() override;
    void OnEnable() override;
    /// Empty when the game may be created.
    std::string Objection(const std::string& name, int players) const;

    int gameMode = 0;
    int gameDifficulty = 0;
    bool waitingResponse = false;
};

}  // namespace Lattice::MasterServer
