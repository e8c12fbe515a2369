#pragma once

#include <map>
#include <string>

#include "framework/core/nexa_base_client.h"
#include "framework/services/rooms/room_packets.h"

namespace Lattice::MasterServer {

/// The master's record of a room, and of each client's way into it: requested from the game server, issued, confirmed
/// when the game server shows the token, and ended when it reports the leave. Each stage holds a seat.
class RegisteredRoom : public Trackable {
public:
    using GetAccessCallback = ResultCallback<RoomAccessPacket>;

    /// A public flag among the options' properties overrides `IsPublic`.
    RegisteredRoom(std::int32_t roomId, IPeer& gameServer, RoomOptions options);

    /// Asking again while an access is unconfirmed gives the same token, which still expires when it would have: a
    /// seat is not held by asking. With `onePerAccount`, a connection logged in to a stored account is refused while
    /// an access that was asked for under that account waits here, even one of a connection that has gone since.
    void GetAccess(IPeer& peer, GetAccessCallback callback, bool onePerAccount = false);
    /// The client that the token was issued to, if it is still connected. A token is good once.
    Ref<IPeer> ValidateAccess(const std::string& token);
    /// As they are: the public flag among the properties counts only at registration.
    void ChangeOptions(RoomOptions options) { Options = std::move(options); }
    void ClearTimedOutAccesses();
    void OnPlayerLeft(std::int32_t peerId);
    /// Raises `Destroyed`, then drops all listeners.
    void Destroy();

    std::int32_t OnlineCount() const { return static_cast<std::int32_t>(players.size()); }

    const std::int32_t RoomId;
    /// The game server's.
    const Ref<IPeer> Peer;
    RoomOptions Options;

    Event<IPeer&> PlayerJoined;
    Event<IPeer&> PlayerLeft;
    Event<RegisteredRoom&> Destroyed;

private:
    struct RoomAccessData {
        RoomAccessPacket Access;
        Ref<IPeer> Peer;
        /// `UserExtension::AccountKeyOf` the peer when it asked.
        std::string Account;
        /// In seconds of real time.
        double Timeout;
    };
    void RequestToken(IPeer& peer, std::string account, GetAccessCallback callback);
    double NewTimeout() const;
    bool IsAwaitedUnder(const std::string& account) const;

    /// Peer id to the account it asked under, as in `RoomAccessData`.
    std::map<std::int32_t, std::string> requestsInProgress;
    std::map<std::string, RoomAccessData> unconfirmedAccesses;
    /// Shared, because a player may have left the master before the game server reports the leave.
    std::map<std::int32_t, std::shared_ptr<IPeer>> players;
};

}  // namespace Lattice::MasterServer
