#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "framework/core/transport/client_socket.h"

class Label;
class Picture;

namespace Lattice::MasterServer {

/// A badge that shows the state of the connection to the master.
class ClientConnectionStatusUi : public Component {
public:
    static inline ConnectionStatus LastStatus = ConnectionStatus::None;

    Ref<Picture> Image;
    Ref<Label> Text;
    Color UnknownColor = Color::Hex(0x5A5A5A);
    Color OnlineColor = Color::Hex(0x72C650);
    Color ConnectingColor = Color::Hex(0xDCA032);
    Color OfflineColor = Color::Hex(0xC83C3C);
    bool ChangeTextColor = true;

    void UpdateStatusView(ConnectionStatus status);

private:
    void OnStart() override;
};

/// A diagnostic overlay: which servers run in this process, and its connection to the master.
class NexaHud : public Component {
public:
    /// There is no editor, so this hides it.
    bool EditorOnly = false;
    Ref<SceneObject> MasterRunning, Spawners, Rooms, MasterConnection, Disclaimer;
    Ref<Label> ConnectionStatusText, ConnectionPermissionsText, SpawnersText, RoomsText, VersionText;

    /// The choice is remembered across runs.
    void ToggleFullWindow();

private:
    void OnWake() override;
    void OnStart() override;
    void UpdateAllViews();
    void UpdateConnectionView();

    bool isExpanded = true;
};

}  // namespace Lattice::MasterServer
