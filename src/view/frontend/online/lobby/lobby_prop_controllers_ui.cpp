/*
 * Keeps the dropdowns for lobby properties in step with the lobby and sends the player's choices
 * to it. LobbyPropControllersUi::Setup creates the list and must run before that class's other two
 * methods, which dereference it. The lastValue of a control changes only in UpdateValue, so a
 * refused choice can be undone from it.
 */
#include "frontend/online/lobby/lobby_prop_controllers_ui.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "framework/core/nexa.h"
#include "frontend/online/lobby/lobby_ui.h"
#include "frontend/online/window_basics.h"

namespace Lattice::MasterServer {

void LobbyPropController::Setup(const LobbyPropertyData& data) {
    propertyKey = data.PropertyKey;
    Label->text = data.Label;
    Dropdown->options = data.Options;
}

void LobbyPropController::UpdateValue(const std::string& value) {
    lastValue = value;
    const auto& options = Dropdown->options;
    const auto found = std::ranges::find(options, value);
    // With options A, B and C, the value C selects 2; an unlisted D selects 0, though lastValue
    // still holds D.
    Dropdown->SetValueSilently(found == options.end() ? 0 : static_cast<int>(found - options.begin()));
}

void LobbyPropController::OnValueChanged() {
    if (Dropdown->SelectedText() == lastValue) return;
    // The row may be gone when the reply comes, so the closure holds a Ref and tests it, but only
    // after closing the loading line and reporting, which need no row.
    const auto finish = [self = Ref(*this), loading = Nexa::ShowLoading("Updating")](bool accepted,
                                                                                     const std::string& error) {
        loading->Finish();
        if (accepted) return;
        ReportFailure(error);
        if (self) self->UpdateValue(self->lastValue);
    };
    Object().GetInParent<LobbyUi>()->JoinedLobby->SetLobbyProperty(propertyKey, Dropdown->SelectedText(), finish);
}

void LobbyPropControllersUi::Setup(const std::vector<LobbyPropertyData>& controls, const StringDictionary& values) {
    if (!properties) properties.emplace(ControllerTemplate, PropertiesGroup);
    properties->Generate(controls, [&values](const LobbyPropertyData& control, LobbyPropController& controller) {
        controller.Setup(control);
        controller.UpdateValue(values.GetOr(control.PropertyKey));
    });
}

void LobbyPropControllersUi::OnPropertyChange(const std::string& key, const std::string& value) {
    const auto controller =
        properties->FindObject([&key](const LobbyPropController& each) { return each.PropertyKey() == key; });
    // A key without a control is ignored.
    if (controller) controller->UpdateValue(value);
}

void LobbyPropControllersUi::SetAllowEditing(bool allowed) {
    properties->Iterate([allowed](LobbyPropController& controller) { controller.Dropdown->interactable = allowed; });
}

}  // namespace Lattice::MasterServer
