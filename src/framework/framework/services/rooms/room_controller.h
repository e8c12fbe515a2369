#pragma once

#include "framework/core/nexa_base_client.h"
#include "framework/services/rooms/room_packets.h"

namespace Lattice::MasterServer {

class NexaRoomsServer;

using RoomAccessValidateCallback = ResultCallback<UsernameAndPeerIdPacket>;
/// Takes the access, or nothing and the reason. Only the first call counts.
using RoomAccessProviderCallback = ResultCallback<RoomAccessPacket>;
using RoomAccessProvider =
    std::function<void(const UsernameAndPeerIdPacket& requester, const RoomAccessProviderCallback& giveAccess)>;

/// A game server's handle of a room that it registered. A call without a callback logs its failure.
class RoomController : public Trackable {
public:
    RoomController(NexaRoomsServer& rooms, std::int32_t roomId, IClientSocket& connection, RoomOptions options);

    /// Has the master confirm a token that an arriving player showed. A token is good once.
    void ValidateAccess(const std::string& token, RoomAccessValidateCallback callback);
    /// Frees the player's seat on the master.
    void PlayerLeft(std::int32_t peerId);

    /// Decides on the master's requests for access, in place of the default provider.
    void SetAccessProvider(RoomAccessProvider provider) { accessProvider = std::move(provider); }
    /// Gives everyone a fresh token to the current scene.
    void DefaultAccessProvider(const UsernameAndPeerIdPacket& requester,
                               const RoomAccessProviderCallback& giveAccess) const;

    IClientSocket& Connection() const { return *connection; }

    const std::int32_t RoomId;
    RoomOptions Options;

    // Part of the framework's interface for its callers; nothing in this program calls these.
    void Destroy(SuccessCallback callback = {});
    void SaveOptions() { SaveOptions(Options); }
    /// They become `Options` once the master has taken them.
    void SaveOptions(const RoomOptions& options, SuccessCallback callback = {});
    /// Calls back whatever the result.
    void MakePublic(std::function<void()> callback = {});

private:
    friend class NexaRoomsServer;
    void AnswerAccessCheck(const UsernameAndPeerIdPacket& requester, const IncommingMessage& message) const;

    Ref<NexaRoomsServer> rooms;
    Ref<IClientSocket> connection;
    RoomAccessProvider accessProvider;
};

}  // namespace Lattice::MasterServer
