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

/// Lets the pointer drag its object, through the control on it.
class Draggable : public Component {
public:
    /// Of the object's canvas group, if it has one.
    float DraggedOpacity = 0.7f;

private:
    void OnWake() override;
    void SetOpacity(float opacity);

    Vector2 grabOffset;
};

/// Spins its object.
class RotatingImageUi : public Component {
public:
    /// Turns a second.
    float Speed = 2;

private:
    void OnFrame() override { Object().Rotate({0, 0, -360 * Speed * Clock::Delta()}); }
};

}  // namespace Lattice::MasterServer
