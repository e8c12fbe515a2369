/*
 * Receives the clients' lobby requests and passes them to the lobbies, which it holds by id. A
 * request finds its lobby by the id in the message or through the LobbyUserExtension on the
 * sender's peer, which also remembers the lobbies that peer has created. Creation runs through a
 * factory, which must have been added under the id that the client names. A lobby stays in the map
 * until it raises Destroyed, so ending a lobby is also what takes it off the list.
 */
#include "framework/lobbies/lobbies_module.h"

#include "framework/core/shown_texts.h"

namespace Lattice::MasterServer {

using enum ResponseStatus;

namespace {

/// How many lobbies without members one connection may have made.
constexpr std::size_t kMaxEmptyLobbies = 4;

constexpr auto kRegistrationFailed = "Lobby registration failed";
constexpr auto kLobbyWasNotFound = "Lobby was not found";
constexpr auto kLobbyNotFound = "Lobby not found";
constexpr auto kNotInALobby = "You're not in a lobby";

// Attaches the extension on a peer's first request that needs it; later calls find the same one,
// so the current lobby and the created ones carry over between requests.
LobbyUserExtension& UserOf(const IncommingMessage& message) {
    auto& peer = *message.Peer;
    auto* known = peer.GetExtension<LobbyUserExtension>();
    return known ? *known : peer.AddExtension(std::make_shared<LobbyUserExtension>(peer));
}

/// A lobby that nobody joins has no last member whose leaving would end it, so it goes with its creator.
void DestroyEmptyLobbiesOf(IPeer& creator) {
    const auto* user = creator.GetExtension<LobbyUserExtension>();
    if (!user) return;
    for (const auto& lobby : user->CreatedLobbies) {
        // An entry may be empty because its lobby has already ended. A lobby that has members
        // stays when its creator disconnects.
        if (lobby && lobby->PlayerCount() == 0) lobby->Destroy();
    }
}

/// The sender's lobby and its place there; neither when it is in none.
std::pair<Ref<BaseLobby>, LobbyMember*> MembershipOf(const IncommingMessage& message) {
    const auto lobby = UserOf(message).CurrentLobby;
    return {lobby, lobby ? lobby->GetMemberByPeerId(message.Peer->Id()) : nullptr};
}

}  // namespace

void LobbiesModule::OnWake() {
    AddOptionalDependency<MasterServer::SpawnersModule>();
    AddOptionalDependency<MasterServer::RoomsModule>();
}

void LobbiesModule::Initialize(ServerBehaviour& server) {
    logger.LogLevel = LogLevel;
    // Lobbies reach both modules through this one: StartGame asks the first for a game server, and
    // OnGameServerFinalized looks up the room in the second.
    SpawnersModule = server.GetModule<MasterServer::SpawnersModule>();
    RoomsModule = server.GetModule<MasterServer::RoomsModule>();
    server.PeerDisconnected.Add(*this, DestroyEmptyLobbiesOf);
    server.SetHandler(NexaOpCodes::CreateLobby, *this, &LobbiesModule::HandleCreateLobby);
    server.SetHandler(NexaOpCodes::JoinLobby, *this, &LobbiesModule::HandleJoinLobby);
    server.SetHandler(NexaOpCodes::LeaveLobby, *this, &LobbiesModule::HandleLeaveLobby);
    server.SetHandler(NexaOpCodes::SetLobbyProperties, *this, &LobbiesModule::HandleSetLobbyProperties);
    server.SetHandler(NexaOpCodes::SetMyLobbyProperties, *this, &LobbiesModule::HandleSetMyProperties);
    server.SetHandler(NexaOpCodes::JoinLobbyTeam, *this, &LobbiesModule::HandleJoinTeam);
    server.SetHandler(NexaOpCodes::LobbySendChatMessage, *this, &LobbiesModule::HandleSendChatMessage);
    server.SetHandler(NexaOpCodes::LobbySetReady, *this, &LobbiesModule::HandleSetReadyStatus);
    server.SetHandler(NexaOpCodes::LobbyStartGame, *this, &LobbiesModule::HandleStartGame);
    server.SetHandler(NexaOpCodes::GetLobbyRoomAccess, *this, &LobbiesModule::HandleGetLobbyRoomAccess);
    server.SetHandler(NexaOpCodes::GetLobbyMemberData, *this, &LobbiesModule::HandleGetLobbyMemberData);
    server.SetHandler(NexaOpCodes::GetLobbyInfo, *this, &LobbiesModule::HandleGetLobbyInfo);
}

void LobbiesModule::AddFactory(LobbyFactoryAnonymous factory) {
    // The later factory wins: insert_or_assign yields false when the id was taken and its function
    // has been replaced.
    if (!factories.insert_or_assign(factory.Id, std::move(factory.CreateLobby)).second)
        logger.Warn("You are overriding a factory with same id");
}

bool LobbiesModule::AddLobby(std::shared_ptr<BaseLobby> lobby) {
    // Unlike AddFactory, this keeps the earlier entry: try_emplace changes nothing when the id is
    // taken.
    if (!lobbies.try_emplace(lobby->Id, lobby).second) {
        logger.Error("Failed to add a lobby - lobby with same id already exists");
        return false;
    }
    // Subscribed only after the insertion succeeded. Otherwise a refused lobby, when destroyed,
    // would erase the entry of the lobby that holds the id.
    lobby->Destroyed.Add(*this, [this](BaseLobby& destroyed) { lobbies.erase(destroyed.Id); });
    return true;
}

std::shared_ptr<BaseLobby> LobbiesModule::GetLobby(std::int32_t lobbyId) const {
    const auto found = lobbies.find(lobbyId);
    return found == lobbies.end() ? nullptr : found->second;
}

std::vector<GameInfoPacket> LobbiesModule::GetPublicGames(IPeer& peer, const StringDictionary& filters) const {
    std::vector<GameInfoPacket> games;
    for (const auto& [lobbyId, lobby] : lobbies) {
        // While no game runs, the address comes out as ":-1", from the empty ip and the port -1.
        games.push_back({.Address = fmt::format("{}:{}", lobby->GameIp(), lobby->GamePort()),
                         .Id = lobbyId,
                         .Type = GameInfoType::Lobby,
                         .Name = lobby->Name,
                         .MaxPlayers = lobby->MaxPlayers,
                         .OnlinePlayers = lobby->PlayerCount(),
                         .Properties = GetPublicLobbyProperties(peer, *lobby, filters)});
    }
    return games;
}

bool LobbiesModule::CheckIfHasPermissionToCreate(const IPeer& peer) const {
    // The required level itself is enough.
    return ServerBehaviour::PermissionLevelOf(peer) >= CreateLobbiesPermissionLevel;
}

void LobbiesModule::HandleCreateLobby(const IncommingMessage& message) {
    if (!CheckIfHasPermissionToCreate(*message.Peer)) return message.Respond("Insufficient permissions", Unauthorized);
    if (DontAllowCreatingIfJoined && UserOf(message).CurrentLobby)
        return message.Respond("You are already in a lobby", Failed);
    const auto properties = message.Deserialize<StringDictionary>();
    // The factory's id travels among the lobby's properties and is passed on to the factory with
    // them.
    const auto* factoryId = properties.Find(NexaDictKeys::LobbyFactoryId);
    if (!factoryId) return message.Respond("Invalid request (undefined factory)", Failed);
    const auto factory = factories.find(*factoryId);
    if (factory == factories.end()) return message.Respond("Unavailable lobby factory", Failed);
    // The properties reach everyone's games list, and the members' game as its request.
    if (const auto* unshowable = ShownTexts::FirstUnshowable(properties)) {
        if (*unshowable == NexaDictKeys::LobbyName) return message.Respond("Invalid lobby name", Failed);
        return message.Respond(kRegistrationFailed, Error);
    }

    auto& waiting = UserOf(message).CreatedLobbies;
    // Lobbies that have ended or gained a member no longer count. With four made and one of them
    // joined, three remain and another may be created; with four still empty, the request is
    // refused. Dropping a joined lobby for good is fine, because it ends with its last member and
    // needs no cleaning up after its creator.
    std::erase_if(waiting, [](const auto& created) { return !created || created->PlayerCount() > 0; });
    // The size is that of the whole serialized request, keys and factory id included; exactly
    // kMaxPropertyBytes still passes.
    if (waiting.size() >= kMaxEmptyLobbies || message.AsBytes().size() > BaseLobby::kMaxPropertyBytes)
        return message.Respond(kRegistrationFailed, Error);

    const auto lobby = factory->second(*this, properties, *message.Peer);
    // A factory may decline by returning null, which must be tested before AddLobby reads the id.
    if (!lobby || !AddLobby(lobby)) return message.Respond(kRegistrationFailed, Error);
    // Recorded only once the lobby is in the map, so a failed registration does not use up the
    // creator's allowance.
    waiting.emplace_back(*lobby);
    // A type that the factory has set itself is kept.
    if (lobby->Type.empty()) lobby->Type = *factoryId;
    logger.Info(fmt::format("Lobby created: {}", lobby->Id));
    // This handler does not add the creator as a member. The id in the response is what a join
    // request has to carry.
    message.Respond(lobby->Id, Success);
}

void LobbiesModule::HandleJoinLobby(const IncommingMessage& message) {
    auto& user = UserOf(message);
    // A user is in one lobby at a time, so even joining the same lobby again is refused here.
    if (user.CurrentLobby) return message.Respond("You're already in a lobby", Failed);
    const auto lobby = GetLobby(message.AsInt());
    if (!lobby) return message.Respond(kLobbyWasNotFound, Failed);
    if (const auto refusal = lobby->AddPlayer(user)) return message.Respond(*refusal, Failed);
    // Built after AddPlayer, so the snapshot includes the newcomer and is made for a peer who is
    // now a member, who may see the room's password.
    message.Respond(lobby->GenerateLobbyData(user.Peer), Success);
}

void LobbiesModule::HandleLeaveLobby(const IncommingMessage& message) {
    // An unknown id also gets a success: if the lobby has ended in the meantime, the client has
    // nothing left to leave.
    if (const auto lobby = GetLobby(message.AsInt())) lobby->RemovePlayer(UserOf(message));
    message.Respond(Success);
}

void LobbiesModule::HandleSetLobbyProperties(const IncommingMessage& message) {
    const auto request = message.Deserialize<LobbyPropertiesSetPacket>();
    const auto lobby = GetLobby(request.LobbyId);
    if (!lobby) return message.Respond(kLobbyWasNotFound, Failed);
    // Applied one at a time up to the first refusal. If the second of three keys is refused, the
    // first stays set, the third is not tried, and the response names the second.
    for (const auto& [key, value] : request.Properties) {
        if (!lobby->SetProperty(UserOf(message), key, value))
            return message.Respond("Failed to set the property: " + key, Failed);
    }
    message.Respond(Success);
}

void LobbiesModule::HandleSetMyProperties(const IncommingMessage& message) {
    const auto [lobby, member] = MembershipOf(message);
    // A null member covers both cases, no current lobby and no place in it, so the lobby needs no
    // test of its own before it is used.
    if (!member) return message.Respond(kLobbyWasNotFound, Failed);
    for (const auto& [key, value] : message.Deserialize<StringDictionary>()) {
        if (!lobby->SetPlayerProperty(*member, key, value))
            return message.Respond("Failed to set property: " + key, Failed);
    }
    message.Respond(Success);
}

void LobbiesModule::HandleSetReadyStatus(const IncommingMessage& message) {
    const auto [lobby, member] = MembershipOf(message);
    if (!member) return message.Respond(kNotInALobby, Failed);
    // A positive number means ready; zero and negative numbers mean not ready.
    lobby->SetReadyState(*member, message.AsInt() > 0);
    message.Respond(Success);
}

void LobbiesModule::HandleJoinTeam(const IncommingMessage& message) {
    // Only the team's name is taken from the packet. The lobby is the sender's current one.
    const auto teamName = message.Deserialize<LobbyJoinTeamPacket>().TeamName;
    const auto [lobby, member] = MembershipOf(message);
    if (!member) return message.Respond(kNotInALobby, Failed);
    if (!lobby->TryJoinTeam(teamName, *member)) return message.Respond("Failed to join a team: " + teamName, Failed);
    message.Respond(Success);
}

void LobbiesModule::HandleSendChatMessage(const IncommingMessage& message) {
    // A line from someone who is in no lobby is dropped without a response.
    if (const auto [lobby, member] = MembershipOf(message); member) lobby->HandleChatMessage(*member, message);
}

void LobbiesModule::HandleStartGame(const IncommingMessage& message) {
    const auto& user = UserOf(message);
    if (!user.CurrentLobby) throw std::runtime_error(kNotInALobby);
    // The response is the same for each refusal. The exact reason, such as missing players, has by
    // then gone to the member as a chat line from StartGameManually.
    if (!user.CurrentLobby->StartGameManually(user)) return message.Respond("Failed starting the game", Failed);
    message.Respond(Success);
}

void LobbiesModule::HandleGetLobbyRoomAccess(const IncommingMessage& message) {
    const auto lobby = UserOf(message).CurrentLobby;
    if (!lobby) throw std::runtime_error(kNotInALobby);
    // The lobby responds itself, at once when no room is there and otherwise from the room's
    // callback, so nothing is sent here.
    lobby->HandleGameAccessRequest(message);
}

void LobbiesModule::HandleGetLobbyMemberData(const IncommingMessage& message) {
    // The order matters, as both are plain integers: first the lobby's id, then the peer id of the
    // member asked about.
    const auto [lobbyId, peerId] = message.Deserialize<IntPairPacket>();
    const auto lobby = GetLobby(lobbyId);
    if (!lobby) return message.Respond(kLobbyNotFound, Failed);
    const auto* member = lobby->GetMemberByPeerId(peerId);
    if (!member) return message.Respond("Player is not in the lobby", Failed);
    message.Respond(member->GenerateDataPacket(), Success);
}

void LobbiesModule::HandleGetLobbyInfo(const IncommingMessage& message) {
    const auto lobby = GetLobby(message.AsInt());
    if (!lobby) return message.Respond(kLobbyNotFound, Failed);
    // The asker need not be a member. The snapshot is made for this peer, so the room's password
    // is left out for an outsider, and the name of the current user is blanked before sending.
    auto data = lobby->GenerateLobbyData(*message.Peer);
    data.CurrentUserUsername.clear();
    message.Respond(data, Success);
}

}  // namespace Lattice::MasterServer
