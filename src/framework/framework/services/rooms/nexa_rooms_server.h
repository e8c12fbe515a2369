#pragma once

#include "framework/services/rooms/room_controller.h"

namespace Lattice::MasterServer {

/// The controller is null on failure.
using RoomCreationCallback =
    std::function<void(const std::shared_ptr<RoomController>& controller, const std::string& error)>;

/// A game server's calls about its rooms.
class NexaRoomsServer : public NexaBaseClient {
public:
    using NexaBaseClient::NexaBaseClient;

    void RegisterRoom(RoomCreationCallback callback) { RegisterRoom({}, std::move(callback)); }
    void RegisterRoom(const RoomOptions& options, RoomCreationCallback callback, IClientSocket* connection = nullptr);
    void ValidateAccess(std::int32_t roomId, const std::string& token, RoomAccessValidateCallback callback,
                        IClientSocket* connection = nullptr);
    /// A failure comes without a text.
    void NotifyPlayerLeft(std::int32_t roomId, std::int32_t peerId, SuccessCallback callback,
                          IClientSocket* connection = nullptr);

    std::shared_ptr<RoomController> GetRoomController(std::int32_t roomId) const { return controllers.GetOr(roomId); }
    std::vector<std::shared_ptr<RoomController>> GetLocallyCreatedRooms() const { return controllers.Values(); }

    /// How long a room's access provider may take before the master is told "Timed out".
    Seconds AccessProviderTimeout = 3s;
    Event<RoomController&> RoomRegistered;
    Event<RoomController&> RoomDestroyed;

    // Part of the framework's interface for its callers; nothing in this program calls these.
    void DestroyRoom(std::int32_t roomId, SuccessCallback callback, IClientSocket* connection = nullptr);
    void SaveOptions(std::int32_t roomId, const RoomOptions& options, SuccessCallback callback,
                     IClientSocket* connection = nullptr);

private:
    void HandleProvideRoomAccessCheck(const IncommingMessage& message) const;

    Dictionary<std::int32_t, std::shared_ptr<RoomController>> controllers;
};

}  // namespace Lattice::MasterServer
