#pragma once

#include <optional>

#include "framework/core/scene/generic_ui_list.h"
#include "framework/lobbies/lobby_packets.h"

class Dropdown;
class Label;

namespace Lattice::MasterServer {

/// The choice of one lobby property. A change that the master refuses is taken back.
class LobbyPropController : public Component {
public:
    void Setup(const LobbyPropertyData& data);
    /// A value that is not among the options shows the first one.
    void UpdateValue(const std::string& value);
    void OnValueChanged();
    const std::string& PropertyKey() const { return propertyKey; }

    Ref<::Label> Label;
    Ref<::Dropdown> Dropdown;

private:
    std::string propertyKey;
    std::string lastValue;
};

/// The lobby window's list of property controls.
class LobbyPropControllersUi : public Component {
public:
    void Setup(const std::vector<LobbyPropertyData>& controls, const StringDictionary& values);
    void OnPropertyChange(const std::string& key, const std::string& value);
    void SetAllowEditing(bool allowed);

    /// Makes a `LobbyPropController`.
    Template ControllerTemplate;
    Ref<SceneObject> PropertiesGroup;

private:
    std::optional<GenericUIList<LobbyPropController>> properties;
};

}  // namespace Lattice::MasterServer
