/*
 * Runs the master's side of rooms: game servers register, change and destroy them, clients ask for
 * access, and game servers confirm the tokens and report who left. The `rooms` map owns the rooms,
 * while each game server's peer carries the set of its room ids, so that its disconnect can end
 * them. Requests from a game server about an existing room pass through `SendersRoom`, which
 * accepts only the peer that registered it.
 */
#include "framework/services/rooms/rooms_module.h"

#include <cmath>

#include "framework/core/security/crypto.h"
#include "framework/core/shown_texts.h"
#include "framework/services/auth/user_extension.h"
#include "framework/services/nexa_prop_codes.h"

namespace Lattice::MasterServer {

using enum ResponseStatus;

namespace {

using RoomIds = std::set<std::int32_t>;

constexpr auto kNoSuchRoom = "Room does not exist";

/// Refuses options that could not be written back out, or texts that would garble it: one such room would break the
/// games list for everyone.
bool AcceptOptions(const IncommingMessage& message, const RoomOptions& options) {
    // The address is measured as a whole because the games list sends it as one string: an IP of
    // just the allowed length no longer fits with ":7777" behind it. The period must be finite,
    // since a timeout of NaN or plus infinity is never less than the clock and the access would
    // hold its seat without end.
    if (options.Address().size() <= kMaxStringBytes && std::isfinite(options.AccessTimeoutPeriod) &&
        ShownTexts::IsShowableName(options.Name) && ShownTexts::IsShowable(options.RoomIp) &&
        !ShownTexts::FirstUnshowable(options.Properties))
        return true;
    // The refusal is sent here, so a caller that gets false must return without replying.
    message.Respond("Invalid room options", Invalid);
    return false;
}

}  // namespace

void RoomsModule::Initialize(ServerBehaviour& server) {
    server.SetHandler(NexaOpCodes::RegisterRoom, *this, &RoomsModule::HandleRegisterRoom);
    server.SetHandler(NexaOpCodes::DestroyRoom, *this, &RoomsModule::HandleDestroyRoom);
    server.SetHandler(NexaOpCodes::SaveRoomOptions, *this, &RoomsModule::HandleSaveRoomOptions);
    server.SetHandler(NexaOpCodes::GetRoomAccess, *this, &RoomsModule::HandleGetRoomAccess);
    server.SetHandler(NexaOpCodes::ValidateRoomAccess, *this, &RoomsModule::HandleValidateRoomAccess);
    server.SetHandler(NexaOpCodes::PlayerLeftRoom, *this, &RoomsModule::HandlePlayerLeftRoom);
    // Accesses expire only through this sweep, so one can last about a second longer than its
    // period.
    Every<&RoomsModule::CleanUnconfirmedAccesses>(1s, 1s);
}

RegisteredRoom& RoomsModule::RegisterRoom(IPeer& peer, RoomOptions options) {
    // The property also marks that the disconnect listener is in place, so a peer with several
    // rooms gets it once.
    if (!peer.GetProperty<RoomIds>(NexaPropCodes::RegisteredRooms)) {
        peer.SetProperty(NexaPropCodes::RegisteredRooms, RoomIds());
        peer.Disconnected.Add(*this, &RoomsModule::OnRegisteredPeerDisconnect);
    }
    // Ids count upwards and are not given out again after a room ends, so a late message with an
    // old id does not reach a newer room.
    const auto roomId = nextRoomId++;
    peer.GetProperty<RoomIds>(NexaPropCodes::RegisteredRooms)->insert(roomId);
    auto& room = *(rooms[roomId] = std::make_unique<RegisteredRoom>(roomId, peer, std::move(options)));
    RoomRegistered.Raise(room);
    return room;
}

void RoomsModule::DestroyRoom(RegisteredRoom& room) {
    // Takes the room out of the map but keeps it alive until this method returns, as both events
    // below still use it. Listeners no longer find it by id, and a nested call for the same room
    // ends at the next line.
    const auto owned = rooms.extract(room.RoomId);
    if (!owned) return;
    // The reference may be empty if the game server's peer is already gone.
    if (room.Peer) room.Peer->GetProperty<RoomIds>(NexaPropCodes::RegisteredRooms)->erase(room.RoomId);
    room.Destroy();
    RoomDestroyed.Raise(room);
}

void RoomsModule::OnRegisteredPeerDisconnect(IPeer& peer) {
    // `DestroyRoom` erases ids from the peer's stored set, so walking that very set here would
    // break the loop.
    for (const auto roomId : peer.GetProperty(NexaPropCodes::RegisteredRooms, RoomIds())) {
        if (const auto room = GetRoom(roomId)) DestroyRoom(*room);
    }
}

Ref<RegisteredRoom> RoomsModule::GetRoom(std::int32_t roomId) const {
    const auto found = rooms.find(roomId);
    return found == rooms.end() ? nullptr : found->second.get();
}

std::vector<Ref<RegisteredRoom>> RoomsModule::GetAllRooms() const {
    std::vector<Ref<RegisteredRoom>> all;
    for (const auto& [roomId, room] : rooms) all.emplace_back(*room);
    return all;
}

// The filters do not leave out any room here; they are only handed on to
// `GetPublicRoomProperties`. The online count covers confirmed players alone, so a room shown with
// 2 of 4 can refuse as full while two accesses are pending.
std::vector<GameInfoPacket> RoomsModule::GetPublicGames(IPeer& peer, const StringDictionary& filters) const {
    std::vector<GameInfoPacket> games;
    for (const auto& [roomId, room] : rooms) {
        const auto& options = room->Options;
        if (!options.IsPublic) continue;
        games.push_back({.Address = options.Address(),
                         .Id = roomId,
                         .Type = GameInfoType::Room,
                         .Name = options.Name,
                         .IsPasswordProtected = !options.Password.empty(),
                         .MaxPlayers = options.MaxPlayers,
                         .OnlinePlayers = room->OnlineCount(),
                         .Properties = GetPublicRoomProperties(peer, *room, filters)});
    }
    return games;
}

bool RoomsModule::HasRoomRegistrationPermissions(const IPeer& peer) const {
    return Server->HasServerRights(peer, RegisterRoomPermissionLevel);
}

void RoomsModule::CleanUnconfirmedAccesses() {
    for (const auto& [roomId, room] : rooms) room->ClearTimedOutAccesses();
}

// An empty result means that the refusal has been sent already, so the caller just returns.
Ref<RegisteredRoom> RoomsModule::SendersRoom(const IncommingMessage& message, std::int32_t roomId) const {
    const auto room = GetRoom(roomId);
    if (room && room->Peer == message.Peer.get()) return room;
    room ? message.Respond("You're not the creator of the room", Unauthorized) : message.Respond(kNoSuchRoom, Failed);
    return {};
}

void RoomsModule::HandleRegisterRoom(const IncommingMessage& message) {
    // Comes before the options are read, so a peer without the rights gets no further.
    if (!HasRoomRegistrationPermissions(*message.Peer))
        return message.Respond("Insufficient permissions", Unauthorized);
    const auto options = message.Deserialize<RoomOptions>();
    if (AcceptOptions(message, options)) message.Respond(RegisterRoom(*message.Peer, options).RoomId, Success);
}

void RoomsModule::HandleDestroyRoom(const IncommingMessage& message) {
    const auto room = SendersRoom(message, message.AsInt());
    if (!room) return;
    // After this the room no longer exists, and the reply uses only the message.
    DestroyRoom(*room);
    message.Respond(Success);
}

void RoomsModule::HandleSaveRoomOptions(const IncommingMessage& message) {
    const auto request = message.Deserialize<SaveRoomOptionsPacket>();
    const auto room = SendersRoom(message, request.RoomId);
    // Ownership is checked first, and whichever check fails has already replied.
    if (!room || !AcceptOptions(message, request.Options)) return;
    ChangeRoomOptions(*room, request.Options);
    message.Respond(Success);
}

void RoomsModule::HandleGetRoomAccess(const IncommingMessage& message) {
    const auto request = message.Deserialize<RoomAccessRequestPacket>();
    const auto room = GetRoom(request.RoomId);
    if (!room) return message.Respond(kNoSuchRoom, Failed);
    const auto& options = room->Options;
    if (!options.AllowUsersRequestAccess)
        return message.Respond("This room does not take access requests", Unauthorized);
    // Stands before `GetAccess`, so a wrong password takes no seat and sends nothing to the game
    // server.
    if (!options.Password.empty() && !Crypto::SecretsEqual(options.Password, request.Password))
        return message.Respond("Invalid password", Unauthorized);
    // The answer may have to wait for the game server, so the callback keeps its own copy of the
    // message.
    room->GetAccess(
        *message.Peer,
        [message](const std::optional<RoomAccessPacket>& access, const std::string& error) {
            access ? message.Respond(*access, Success) : message.Respond(error, Unauthorized);
        },
        /*onePerAccount=*/true);
}

void RoomsModule::HandleValidateRoomAccess(const IncommingMessage& message) {
    const auto request = message.Deserialize<RoomAccessValidatePacket>();
    const auto room = SendersRoom(message, request.RoomId);
    if (!room) return;
    const auto client = room->ValidateAccess(request.Token);
    // The same answer covers a token that is unknown, used or expired, and one whose client has
    // disconnected.
    if (!client) return message.Respond("Failed to confirm the access", Unauthorized);
    // The game server must report the leave with this id, because the room files its players by
    // it.
    message.Respond(UsernameAndPeerIdPacket{UserExtension::UsernameOf(*client), client->Id()}, Success);
}

void RoomsModule::HandlePlayerLeftRoom(const IncommingMessage& message) {
    const auto report = message.Deserialize<PlayerLeftRoomPacket>();
    const auto room = SendersRoom(message, report.RoomId);
    if (!room) return;
    // An id that is not in the room is ignored, so reporting a leave twice still succeeds.
    room->OnPlayerLeft(report.PeerId);
    message.Respond(Success);
}

}  // namespace Lattice::MasterServer
