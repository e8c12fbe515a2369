#pragma once

#include "framework/core/nexa_base_client.h"
#include "framework/services/rooms/room_packets.h"

namespace Lattice::MasterServer {

using RoomAccessCallback = ResultCallback<RoomAccessPacket>;

/// A player's call for access to a room.
class NexaRoomsClient : public NexaBaseClient {
public:
    using NexaBaseClient::NexaBaseClient;

    /// An access goes to the callback, then to `AccessReceived`, then to the scene's `RoomConnector` if it has one.
    void GetAccess(std::int32_t roomId, RoomAccessCallback callback, const std::string& password = {},
                   const StringDictionary& properties = {}, IClientSocket* connection = nullptr);
    /// For an access that came another way, such as through a lobby.
    void TriggerAccessReceivedEvent(const RoomAccessPacket& access);

    /// Keeps a game scene that would host by itself, when opened directly, from doing so.
    bool ForceClientMode = false;
    std::optional<RoomAccessPacket> LastReceivedAccess;
    Event<const RoomAccessPacket&> AccessReceived;
};

}  // namespace Lattice::MasterServer
