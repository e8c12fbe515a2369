#pragma once

#include "framework/core/server/server_behaviour.h"
#include "framework/services/matchmaker/games_provider.h"
#include "framework/services/rooms/registered_room.h"

namespace Lattice::MasterServer {

/// The master's register of rooms. A room lasts until its game server destroys it or disconnects.
class RoomsModule : public ServerModuleBehaviour, public IGamesProvider {
public:
    void Initialize(ServerBehaviour& server) override;

    RegisteredRoom& RegisterRoom(IPeer& peer, RoomOptions options);
    void DestroyRoom(RegisteredRoom& room);
    virtual void ChangeRoomOptions(RegisteredRoom& room, RoomOptions options) {
        room.ChangeOptions(std::move(options));
    }
    Ref<RegisteredRoom> GetRoom(std::int32_t roomId) const;
    /// In the order of registration.
    std::vector<Ref<RegisteredRoom>> GetAllRooms() const;
    /// The filters are not applied.
    std::vector<GameInfoPacket> GetPublicGames(IPeer& peer, const StringDictionary& filters) const override;

    /// Asked of a game server that registers a room, besides a server's rights.
    int RegisterRoomPermissionLevel = 0;
    Event<RegisteredRoom&> RoomRegistered;
    Event<RegisteredRoom&> RoomDestroyed;

protected:
    virtual bool HasRoomRegistrationPermissions(const IPeer& peer) const;
    virtual StringDictionary GetPublicRoomProperties(IPeer&, const RegisteredRoom& room,
                                                     const StringDictionary& /*filters*/) const {
        return room.Options.Properties;
    }

private:
    void CleanUnconfirmedAccesses();
    void OnRegisteredPeerDisconnect(IPeer& peer);
    /// The room, if it exists and the sender registered it; otherwise the request is refused.
    Ref<RegisteredRoom> SendersRoom(const IncommingMessage& message, std::int32_t roomId) const;

    void HandleRegisterRoom(const IncommingMessage& message);
    void HandleDestroyRoom(const IncommingMessage& message);
    void HandleSaveRoomOptions(const IncommingMessage& message);
    void HandleGetRoomAccess(const IncommingMessage& message);
    void HandleValidateRoomAccess(const IncommingMessage& message);
    void HandlePlayerLeftRoom(const IncommingMessage& message);

    std::map<std::int32_t, std::unique_ptr<RegisteredRoom>> rooms;
    std::int32_t nextRoomId = 0;
};

}  // namespace Lattice::MasterServer
