/*
 * Fills the type and map dropdowns from the configured lists, then turns the chosen entries and
 * the typed name into a lobby request. The reply either shows an error and leaves this window
 * open, or closes it and makes the lobby window the lobby's listener.
 */
#include "frontend/online/lobby/lobby_create_ui.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "framework/services/nexa_client.h"
#include "frontend/online/lobby/lobby_ui.h"
#include "frontend/online/window_basics.h"

namespace Lattice::MasterServer {

void LobbyCreateUi::OnWake() {
    FindIfUnset(LobbyUi);
    if (!LobbyUi) Logs::Error("Lobby window was not set. ");
    // OnCreateClick uses the dropdown positions as indices into these lists, so the options must
    // start out empty and keep the lists' order.
    for (const auto& factory : LobbyFactories) TypeDropdown->options.push_back(factory.Value);
    for (const auto& map : Maps) MapDropdown->options.push_back(map.MapTitle);
}

void LobbyCreateUi::OnCreateClick() {
    const auto& map = Maps.at(static_cast<std::size_t>(MapDropdown->Value()));
    const auto& factoryId = LobbyFactories.at(static_cast<std::size_t>(TypeDropdown->Value())).Key;
    const StringDictionary properties{{NexaDictKeys::LobbyName, Name->Value()},
                                      {NexaDictKeys::SceneName, map.SceneName},
                                      {NexaDictKeys::MapName, map.MapTitle}};

    // The factory id is copied into the closure, which may run after this method has returned.
    const auto finish = [this, factoryId, loading = Nexa::ShowLoading("Sending request")](
                            const std::shared_ptr<JoinedLobby>& lobby, const std::string& error) {
        loading->Finish();
        if (!lobby) {
            ShowMessage(error);
            return Logs::Error(fmt::format("{} (Factory: {})", error, factoryId));
        }
        Object().SetActive(false);
        if (!LobbyUi) return Logs::Error("Please set LobbyUi property in the inspector");
        lobby->SetListener(LobbyUi);
    };
    Nexa::Client().Lobbies.CreateAndJoin(factoryId, properties, WhileAlive(*this, finish));
}

}  // namespace Lattice::MasterServer
