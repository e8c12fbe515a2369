/*
 * Sends a game server's room calls to the master and keeps one controller for each room that the
 * master has accepted. Registering comes first: it creates the controller and sets the handler
 * that brings the master's access checks back here. Each check is then matched by room id to its
 * controller, which answers it. Destroying a room drops its controller again, but only after the
 * master agrees.
 */
#include "framework/services/rooms/nexa_rooms_server.h"

#include "framework/core/security/nexa_security.h"

namespace Lattice::MasterServer {

void NexaRoomsServer::RegisterRoom(const RoomOptions& options, RoomCreationCallback callback,
                                   IClientSocket* connection) {
    auto& socket = Use(connection);
    const auto finish = [this, &socket, options, callback = std::move(callback)](const std::optional<int>& roomId,
                                                                                 const std::string& error) {
        if (!roomId) return callback(nullptr, error);
        const auto controller = controllers[*roomId] =
            std::make_shared<RoomController>(*this, *roomId, socket, options);
        // The master sends its checks over the connection that registered the room, so the handler
        // belongs on this socket. It finds the room by the id in the message, so one handler
        // serves several rooms.
        socket.SetHandler(NexaOpCodes::ProvideRoomAccessCheck,
                          WhileAlive(*this, std::bind_front(&NexaRoomsServer::HandleProvideRoomAccessCheck, this)));
        // By now the controller is stored, so `GetRoomController` finds it from within the
        // callback. Listeners of `RoomRegistered` run afterwards and see what the callback has set
        // up, such as an access provider.
        callback(controller, {});
        RoomRegistered.Raise(*controller);
    };
    NexaSecurity::PresentServerKey(socket);
    // `finish` holds plain references to this object and to the socket, and the reply comes later,
    // so it needs a guard for each of them.
    AskFor<int>(&socket, NexaOpCodes::RegisterRoom, options, WhileAlive(*this, WhileAlive(socket, finish)),
                kUnknownErrorTitled);
}

void NexaRoomsServer::DestroyRoom(std::int32_t roomId, SuccessCallback callback, IClientSocket* connection) {
    const auto finish = [this, roomId, callback = std::move(callback)](bool destroyed, const std::string& error) {
        // This shared pointer keeps the controller alive for the event below, after the dictionary
        // has let go of it.
        const auto controller = destroyed ? GetRoomController(roomId) : nullptr;
        if (controller) controllers.Remove(roomId);
        if (callback) callback(destroyed, error);
        if (controller) RoomDestroyed.Raise(*controller);
    };
    Ask(connection, NexaOpCodes::DestroyRoom, roomId, WhileAlive(*this, finish), kUnknownErrorTitled);
}

void NexaRoomsServer::SaveOptions(std::int32_t roomId, const RoomOptions& options, SuccessCallback callback,
                                  IClientSocket* connection) {
    Ask(connection, NexaOpCodes::SaveRoomOptions, SaveRoomOptionsPacket{roomId, options}, std::move(callback),
        kUnknownErrorTitled);
}

void NexaRoomsServer::ValidateAccess(std::int32_t roomId, const std::string& token, RoomAccessValidateCallback callback,
                                     IClientSocket* connection) {
    AskFor(connection, NexaOpCodes::ValidateRoomAccess, RoomAccessValidatePacket{token, roomId}, std::move(callback),
           kUnknownErrorTitled);
}

void NexaRoomsServer::NotifyPlayerLeft(std::int32_t roomId, std::int32_t peerId, SuccessCallback callback,
                                       IClientSocket* connection) {
    Use(connection)
        .SendMessage(NexaOpCodes::PlayerLeftRoom, PlayerLeftRoomPacket{.PeerId = peerId, .RoomId = roomId},
                     [callback = std::move(callback)](ResponseStatus status, const IncommingMessage&) {
                         if (callback) callback(status == ResponseStatus::Success, {});
                     });
}

void NexaRoomsServer::HandleProvideRoomAccessCheck(const IncommingMessage& message) const {
    const auto check = message.Deserialize<RoomAccessProvideCheckPacket>();
    const auto controller = GetRoomController(check.RoomId);
    // The master counts a seat for the request while it waits, so an unknown room needs an answer
    // too.
    if (!controller)
        return message.Respond(fmt::format("There's no room controller with room id {}", check.RoomId),
                               ResponseStatus::NotHandled);
    controller->AnswerAccessCheck({check.Username, check.PeerId}, message);
}

}  // namespace Lattice::MasterServer
