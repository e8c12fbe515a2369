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
    /// Names the states in the player's language instead of in English.
    bool InPlayersLanguage = false;

    void UpdateStatusView(ConnectionStatus status);

private:
    void OnStart() override;
    void OnEnable() override;
};

}  // namespace Lattice::MasterServer
