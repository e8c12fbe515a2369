#pragma once

#include "engine/scene/component.h"

namespace Lattice::MasterServer {

class DialogBoxUi;
class JoinedLobby;
class LoadingUi;

/// Lets the dialog and loading windows listen while they are hidden, and reopens the lobby that the player is in.
/// With "-nexaDestroyUi" it removes its object instead.
class NexaUi : public Component {
public:
    static inline Ref<NexaUi> Instance;

    /// Looked up in the scene when unset.
    Ref<DialogBoxUi> DialogBox;
    Ref<LoadingUi> Loading;

    /// Shows the scene's lobby window and makes it the lobby's listener. False when the scene has none.
    static bool DisplayLobby(JoinedLobby& lobby);
    void DisplayLobbyWindowIfInLobby();

private:
    void OnWake() override;
    void OnStart() override { DisplayLobbyWindowIfInLobby(); }
};

/// With "-nexaDestroyUi", removes its object.
class NexaUiDestroyer : public Component {
private:
    void OnWake() override;
};

}  // namespace Lattice::MasterServer
