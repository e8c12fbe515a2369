/*
 * Prepares the dialog and loading views on waking and opens the lobby window for a joined lobby,
 * unless the arguments ask for the UI to be destroyed.
 */
#include "frontend/online/nexa_ui.h"

#include "framework/core/nexa.h"
#include "framework/lobbies/joined_lobby.h"
#include "framework/services/nexa_client.h"
#include "frontend/online/dialog_box_ui.h"
#include "frontend/online/loading_ui.h"
#include "frontend/online/window_basics.h"

namespace Lattice::MasterServer {

void NexaUi::OnWake() {
    // Returns before Instance is set, so this object is not published when it is being destroyed.
    if (Nexa::Args().DestroyUi) return Object().Destroy();
    Instance = this;
    FindIfUnset(DialogBox);
    FindIfUnset(Loading);
    if (DialogBox) DialogBox->SubscribeToEvents();
    if (Loading) Loading->SubscribeToEvents();
}

bool NexaUi::DisplayLobby(JoinedLobby& lobby) {
    // The window may still be inactive, so inactive objects are searched too.
    const auto window = Scene::FindComponent<ILobbyListener>(Inactive::Include);
    if (!window) return false;
    // The listener found must also be a Component, or this reference cast throws.
    dynamic_cast<Component&>(*window).Object().SetActive(true);
    lobby.SetListener(window);
    return true;
}

void NexaUi::DisplayLobbyWindowIfInLobby() {
    const auto lobby = Nexa::Client().Lobbies.LastJoinedLobby;
    if (lobby && !lobby->HasLeft()) DisplayLobby(*lobby);
}

void NexaUiDestroyer::OnWake() {
    if (Nexa::Args().DestroyUi) Object().Destroy();
}

}  // namespace Lattice::MasterServer
