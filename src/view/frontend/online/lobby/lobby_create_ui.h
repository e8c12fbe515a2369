#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/core/lattice.h"

class Dropdown;
class InputField;

namespace Lattice::MasterServer {

class LobbyUi;

/// Creates a lobby, joins it and opens the lobby window.
class LobbyCreateUi : public Component {
public:
    /// A factory's id, and the name shown for it.
    struct CustomPair {
        std::string Key;
        std::string Value;
    };
    struct MapEntry {
        std::string SceneName;
        std::string MapTitle;
    };

    void OnCreateClick();

    Ref<Dropdown> TypeDropdown, MapDropdown;
    Ref<InputField> Name;
    /// Looked up in the scene when unset.
    Ref<MasterServer::LobbyUi> LobbyUi;
    std::vector<CustomPair> LobbyFactories;
    std::vector<MapEntry> Maps;

private:
    void OnWake() override;
};

}  // namespace Lattice::MasterServer
