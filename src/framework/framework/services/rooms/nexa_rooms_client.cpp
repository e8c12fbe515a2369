/*
 * Asks the master for access to a room and hands the answer on in a fixed order: it is stored,
 * then given to the callback, then to the event's listeners, and last to the room connector if
 * there is one.
 */
#include "framework/services/rooms/nexa_rooms_client.h"

#include "framework/services/rooms/room_connector.h"

namespace Lattice::MasterServer {

void NexaRoomsClient::GetAccess(std::int32_t roomId, RoomAccessCallback callback, const std::string& password,
                                const StringDictionary& properties, IClientSocket* connection) {
    const auto finish = [this, callback = std::move(callback)](const std::optional<RoomAccessPacket>& access,
                                                               const std::string& error) {
        // A failed request leaves the earlier access in place.
        if (access) LastReceivedAccess = access;
        callback(access, error);
        if (!access) return;
        AccessReceived.Raise(*access);
        if (RoomConnector::Instance) RoomConnector::Connect(*access);
    };
    const RoomAccessRequestPacket request{.RoomId = roomId, .Password = password, .Properties = properties};
    AskFor<RoomAccessPacket>(connection, NexaOpCodes::GetRoomAccess, request, WhileAlive(*this, finish),
                             kUnknownErrorTitled);
}

// Stores the access first, so listeners can read it from the field; unlike GetAccess, it starts no
// connection itself.
void NexaRoomsClient::TriggerAccessReceivedEvent(const RoomAccessPacket& access) {
    LastReceivedAccess = access;
    AccessReceived.Raise(access);
}

}  // namespace Lattice::MasterServer
