#pragma once

#include "engine/scene/component.h"
#include "framework/services/rooms/room_packets.h"

namespace Lattice::MasterServer {

/// The scene's way from a room access to the game server. An override of a hook must call the one here.
class RoomConnector : public Component {
public:
    /// Hands the access to the scene's connector; without one it logs an error.
    static void Connect(const RoomAccessPacket& access);

    virtual void ConnectToGame(const RoomAccessPacket& access) = 0;

    /// The connector that woke last.
    static inline Ref<RoomConnector> Instance;
    /// The last access that was handed to a connector.
    static inline std::optional<RoomAccessPacket> AccessData;

protected:
    void OnWake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace Lattice::MasterServer
