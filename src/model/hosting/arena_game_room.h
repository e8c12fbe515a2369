#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "framework/core/nexa.h"
#include "framework/services/auth/auth_packets.h"
#include "framework/services/rooms/room_controller.h"
#include "net/manager.h"

namespace Lattice::MasterServer {
class SpawnTaskController;
}

/// A player whom the room has admitted.
struct ArenaNexaPlayer {
    net::Connection Connection;
    Lattice::PeerAccountInfoPacket AccountInfo;

    std::int32_t PeerId() const { return AccountInfo.PeerId; }
    const std::string& Username() const { return AccountInfo.Username; }
};

/// A game server's match as a room of the master. It registers when the server starts, and lets a connection into the
/// match only once the master has confirmed its token and named its account.
class ArenaGameRoom : public Component {
public:
    /// A client's first message.
    struct MessageToken {
        std::string token;
        auto Fields() { return std::tie(token); }
    };

    /// The task that this process was spawned for, if it was. Its properties override the settings below.
    static inline std::shared_ptr<Lattice::SpawnTaskController> SpawnTaskController;

    Lattice::LogLevel LogLevel = Lattice::LogLevel::Warn;
    /// "-nexaMachineIp" replaces it.
    std::string PublicIp = "xxx.xxx.xxx.xxx";
    std::string Name = "Room Name";
    int MaxPlayers = 5;
    bool IsPublic = true;
    std::string Password;
    bool AllowUsersRequestAccess = true;
    std::string MapName = "Amazing Map";
    std::string GameMode = "0";
    std::string GameDifficulty = "0";
    /// Quit when the connection to the master drops.
    bool QuitAppIfDisconnected = true;
    /// Looked up in the scene when unset.
    Ref<net::Manager> NetworkManager;

    /// Null until the room is registered.
    std::shared_ptr<Lattice::RoomController> Controller;
    bool IsRoomRegistered = false;
    Event<const ArenaNexaPlayer&> PlayerJoined;
    /// After the player is out of the room.
    Event<const ArenaNexaPlayer&> PlayerLeft;

    /// For the network manager, when its server has started. Does nothing in local-network play.
    void StartServer();
    /// For the network manager.
    void ClientDisconnected(net::Connection connection);

    /// Null for nobody in the room.
    const ArenaNexaPlayer* GetPlayer(const std::string& username) const;
    const std::map<std::string, ArenaNexaPlayer>& GetPlayers() const { return PlayersByUsername; }

protected:
    void OnWake() override;

    virtual void BeforeRegisteringRoom();
    virtual void RegisterRoom();
    virtual void BeforeSendingRegistrationOptions(Lattice::RoomOptions& options,
                                                  const Lattice::StringDictionary& spawnProperties);
    virtual void CreateAccess(const Lattice::UsernameAndPeerIdPacket& requester,
                              const Lattice::RoomAccessProviderCallback& callback);
    virtual Lattice::StringDictionary CreateSpawnFinalizationData();
    virtual void HandleReceivedAccess(net::Connection connection, const MessageToken& message);
    virtual void OnPlayerJoined(const ArenaNexaPlayer& player);
    virtual void OnPlayerLeft(const ArenaNexaPlayer& player);

    Lattice::LxLogger& logger = Lattice::Nexa::Create::Logger("ArenaGameRoom");
    std::map<std::int32_t, ArenaNexaPlayer> PlayersByPeerId;
    std::map<std::string, ArenaNexaPlayer> PlayersByUsername;
    std::map<int, ArenaNexaPlayer> PlayersByConnectionId;

private:
    void ApplySpawnProperties(const Lattice::StringDictionary& properties);
    void OnRoomRegistered(std::shared_ptr<Lattice::RoomController> controller);
    void ReadAccount(net::Connection connection, std::int32_t peerId);
    void OnDisconnectedFromMaster() const;

    /// The connections that have shown a token. Each gets one try.
    std::set<int> hasShownToken;
};
