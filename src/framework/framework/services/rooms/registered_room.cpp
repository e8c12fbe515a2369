/*
 * Moves each client through three maps, from request to unconfirmed access to player, and counts
 * all of them against the room's limit. `GetAccess` either answers from these maps or has
 * `RequestToken` ask the game server, whose reply brings the token. `ValidateAccess` turns that
 * token into a player. A failed reply, an expired access or a reported leave frees the seat.
 */
#include "framework/services/rooms/registered_room.h"

#include "framework/core/nexa_dict_keys.h"
#include "framework/core/text_rules.h"
#include "framework/services/auth/user_extension.h"

namespace Lattice::MasterServer {

RegisteredRoom::RegisteredRoom(std::int32_t roomId, IPeer& gameServer, RoomOptions options)
    : RoomId(roomId), Peer(gameServer), Options(std::move(options)) {
    // A flag that is there but cannot be read as a boolean makes the room private, even if
    // `IsPublic` was set.
    if (const auto* isPublic = Options.Properties.Find(NexaDictKeys::IsPublic))
        Options.IsPublic = TextRules::ParseBool(*isPublic).value_or(false);
}

void RegisteredRoom::GetAccess(IPeer& peer, GetAccessCallback callback, bool onePerAccount) {
    if (requestsInProgress.contains(peer.Id()))
        return callback(std::nullopt, "You've already requested an access to this room");
    if (players.contains(peer.Id())) return callback(std::nullopt, "You are already in this room");
    // Comes before the count of seats, so a client that holds an access gets it again even when
    // the room is full.
    for (const auto& [token, issued] : unconfirmedAccesses) {
        if (issued.Peer == &peer) return callback(issued.Access, {});
    }
    // With `MaxPlayers` 4, one request, one unconfirmed access and two players fill the room.
    const auto seatsTaken = requestsInProgress.size() + unconfirmedAccesses.size() + players.size();
    if (Options.MaxPlayers != 0 && std::cmp_greater_equal(seatsTaken, Options.MaxPlayers))
        return callback(std::nullopt, "Room is already full");
    auto account = UserExtension::AccountKeyOf(peer);
    if (onePerAccount && IsAwaitedUnder(account))
        return callback(std::nullopt, "You've already requested an access to this room");
    RequestToken(peer, std::move(account), std::move(callback));
}

/// An account is logged in on one connection at a time, but a new connection may log in to it while the access of
/// the one it replaced still holds a seat.
bool RegisteredRoom::IsAwaitedUnder(const std::string& account) const {
    // Without this, clients that have no account key would count as one account and block each
    // other.
    if (account.empty()) return false;
    return std::ranges::any_of(requestsInProgress, [&](const auto& entry) { return entry.second == account; }) ||
           std::ranges::any_of(unconfirmedAccesses, [&](const auto& entry) { return entry.second.Account == account; });
}

void RegisteredRoom::RequestToken(IPeer& peer, std::string account, GetAccessCallback callback) {
    const RoomAccessProvideCheckPacket check{
        .PeerId = peer.Id(), .RoomId = RoomId, .Username = UserExtension::UsernameOf(peer)};
    // Takes the seat before the message goes out, so that requests arriving in the meantime are
    // counted against it.
    requestsInProgress[check.PeerId] = account;
    const auto finish = [room = Ref<RegisteredRoom>(this), client = Ref<IPeer>(peer), peerId = check.PeerId,
                         account = std::move(account),
                         callback = std::move(callback)](ResponseStatus status, const IncommingMessage& reply) {
        if (!room) return callback(std::nullopt, "Room does not exist");
        // Runs for failures as well; otherwise the client would be told for good that it has
        // already asked. The id was copied because the client may be gone by now.
        room->requestsInProgress.erase(peerId);
        if (status != ResponseStatus::Success) return callback(std::nullopt, reply.AsString(kUnknownErrorTitled));
        const auto access = reply.Deserialize<RoomAccessPacket>();
        room->unconfirmedAccesses[access.Token] = {access, client, account, room->NewTimeout()};
        callback(access, {});
    };
    Peer->SendMessage(NexaOpCodes::ProvideRoomAccessCheck, check, finish);
}

double RegisteredRoom::NewTimeout() const { return Clock::RealNow() + Options.AccessTimeoutPeriod; }

Ref<IPeer> RegisteredRoom::ValidateAccess(const std::string& token) {
    // Takes the token out whatever follows, so it is used up even if its client has disconnected.
    const auto issued = unconfirmedAccesses.extract(token);
    if (!issued || !IsConnected(issued.mapped().Peer)) return {};
    auto& client = *issued.mapped().Peer;
    players[client.Id()] = client.shared_from_this();
    PlayerJoined.Raise(client);
    return client;
}

void RegisteredRoom::ClearTimedOutAccesses() {
    std::erase_if(unconfirmedAccesses, [](const auto& entry) { return entry.second.Timeout < Clock::RealNow(); });
}

void RegisteredRoom::OnPlayerLeft(std::int32_t peerId) {
    // An id that is not in the room raises nothing. The extracted entry keeps the peer alive
    // during the event.
    if (const auto player = players.extract(peerId)) PlayerLeft.Raise(*player.mapped());
}

// Players still in the room do not get a `PlayerLeft`.
void RegisteredRoom::Destroy() {
    Destroyed.Raise(*this);
    unconfirmedAccesses.clear();
    PlayerJoined.Clear();
    PlayerLeft.Clear();
    Destroyed.Clear();
}

}  // namespace Lattice::MasterServer
