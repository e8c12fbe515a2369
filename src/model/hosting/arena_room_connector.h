#pragma once

#include <optional>

#include "engine/scene/event.h"
#include "framework/core/nexa.h"
#include "framework/core/scene/scene_field.h"
#include "framework/services/rooms/room_connector.h"
#include "net/manager.h"

/// Takes a player from a room access into the match: loads the room's scene, connects and shows the token.
/// The scene in which accesses arrive needs one, and so does the scene of the room.
class ArenaRoomConnector : public Lattice::RoomConnector {
public:
    /// An access that waits for its scene to load.
    static inline std::optional<Lattice::RoomAccessPacket> RoomAccess;
    /// The room's scene is about to load, a moment from now.
    static inline Event<> roomSceneLoading;

    Lattice::LogLevel LogLevel = Lattice::LogLevel::Warn;
    /// Looked up in the scene when unset.
    Ref<net::Manager> NetworkManager;
    Seconds ConnectionTimeout = 5s;
    bool SwitchScenesIfWrongScene = true;
    /// Loaded when the game server does not answer, and when it is lost later.
    Lattice::SceneField ConnectionFailedScene;
    Lattice::SceneField DisconnectedScene;

    void ConnectToGame(const Lattice::RoomAccessPacket& access) override;

protected:
    void OnWake() override;
    void OnStart() override;
    virtual void OnFailedToConnect();

private:
    Routine LoadSceneDelayed(std::string sceneName);
    Routine WaitForConnection(Lattice::RoomAccessPacket access);

    Lattice::LxLogger& logger = Lattice::Nexa::Create::Logger("ArenaRoomConnector");
};

/// Acts on every access that the rooms client receives, for scenes that leave the choice of the room to others.
class SimpleAccessHandler : public Component {
public:
    bool LoadSceneIfFound = true;

private:
    void OnWake() override;
    void OnAccessReceived(const Lattice::RoomAccessPacket& access) const;
};
