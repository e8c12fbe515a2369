/*
 * Registers this game server as a room with the master server and admits players by the tokens
 * they show. Registration runs from `StartServer` through the spawn task's overrides to
 * `OnRoomRegistered`, which stores the `Controller` that admission needs. A connection then passes
 * token check, account lookup and `Admit`, in that order, before it is entered in the three player
 * maps. The master counts seats, so a player who leaves or fails after the token check has to be
 * reported to it.
 */
#include "hosting/arena_game_room.h"

#include "engine/scene/scene.h"
#include "framework/core/nexa_args.h"
#include "framework/core/nexa_dict_keys.h"
#include "framework/core/text_rules.h"
#include "framework/services/nexa_server.h"
#include "match/bad_words_filter.h"
#include "match/data_base.h"
#include "match/farewell.h"

using Lattice::Nexa;
using Keys = Lattice::NexaDictKeys;

namespace {

constexpr int kFewestSeats = 4;
constexpr int kMostSeats = 15;
/// A spawn property that is passed on to the room's properties as it is.
constexpr const char* kPassedProperty = "magicProperty";

}  // namespace

void ArenaGameRoom::OnWake() {
    logger.LogLevel = LogLevel;
    if (!NetworkManager) NetworkManager = Scene::FindComponent<net::Manager>();
    NetworkManager->OnMessage<MessageToken>(
        *this, [this](net::Connection sender, const MessageToken& message) { HandleReceivedAccess(sender, message); });
    Nexa::Connection().Disconnected.Add(*this, &ArenaGameRoom::OnDisconnectedFromMaster);
}

void ArenaGameRoom::OnDisconnectedFromMaster() const {
    if (QuitAppIfDisconnected) CloseMatch(Farewell::MasterLost);
}

// Registration

void ArenaGameRoom::StartServer() {
    const auto store = DataBase::dataBaseScript;
    // A local match is not registered, and `requireAdmission` is left as it was.
    if (store && store->networkInfo.networkType == DataBase::kLocalNetwork) return;
    // Set before registration starts, so that connections have to wait for `Admit`.
    NetworkManager->requireAdmission = true;
    // Has to come first, because `RegisterRoom` builds its options from the fields that this
    // overrides.
    BeforeRegisteringRoom();
    RegisterRoom();
}

void ArenaGameRoom::BeforeRegisteringRoom() {
    if (SpawnTaskController) {
        logger.Debug("Reading spawn task properties to override some of the room options");
        ApplySpawnProperties(SpawnTaskController->Properties);
    }
    if (const auto& machineIp = Nexa::Args().MachineIp) {
        PublicIp = *machineIp;
        logger.Debug("Overriding rooms public IP address to: " + PublicIp);
    }
    // The argument can turn the setting on; without it the stored value stays.
    if (Nexa::Args().AntiCheat && DataBase::dataBaseScript) DataBase::dataBaseScript->antiCheat = true;
}

void ArenaGameRoom::ApplySpawnProperties(const Lattice::StringDictionary& properties) {
    if (const std::string* name = properties.Find(Keys::RoomName)) Name = BadWordsFilter::singleton().WordsCheck(*name);
    // A request for 2 seats becomes 4 and one for 40 becomes 15; when no number can be read,
    // `MaxPlayers` keeps its value.
    if (const auto seats = Lattice::TextRules::ParseInt(properties.GetOr(Keys::MaxPlayers))) {
        MaxPlayers = std::clamp(*seats, kFewestSeats, kMostSeats);
    }
    // From here on, a property that is missing leaves the field as it was set.
    Password = properties.GetOr(Keys::RoomPassword, Password);
    MapName = properties.GetOr(Keys::MapName, MapName);
    GameMode = properties.GetOr(Keys::GameMode, GameMode);
    GameDifficulty = properties.GetOr(Keys::GameDifficulty, GameDifficulty);
}

void ArenaGameRoom::RegisterRoom() {
    // A lobby hands out the accesses to its room by itself.
    const bool isLobbyRoom = Nexa::Args().IsProvided(Lattice::NexaArgs::Names::LobbyId);
    // For a lobby room both the public listing and access on request are off, whatever the fields
    // say.
    Lattice::RoomOptions options{
        .Name = Name,
        .RoomIp = PublicIp,
        .RoomPort = NetworkManager->port,
        .IsPublic = IsPublic && !isLobbyRoom,
        .MaxPlayers = MaxPlayers,
        .Password = Password,
        .AllowUsersRequestAccess = AllowUsersRequestAccess && !isLobbyRoom,
        .Properties = {{Keys::MapName, MapName},
                       {Keys::SceneName, Scene::CurrentName()},
                       {Keys::GameMode, GameMode},
                       {Keys::GameDifficulty, GameDifficulty}},
    };
    // The last chance to change the options before they are sent. A room that no spawn task
    // started passes an empty dictionary.
    BeforeSendingRegistrationOptions(
        options, SpawnTaskController ? SpawnTaskController->Properties : Lattice::StringDictionary());
    Nexa::Server().Rooms.RegisterRoom(options, WhileAlive(*this, [this](const auto& room, const std::string& error) {
                                          if (!room) return logger.Error("Failed to create a room: " + error);
                                          OnRoomRegistered(room);
                                      }));
}

void ArenaGameRoom::BeforeSendingRegistrationOptions(Lattice::RoomOptions& options,
                                                     const Lattice::StringDictionary& spawnProperties) {
    if (const std::string* value = spawnProperties.Find(kPassedProperty)) options.Properties[kPassedProperty] = *value;
}

void ArenaGameRoom::OnRoomRegistered(std::shared_ptr<Lattice::RoomController> controller) {
    // Stored before `IsRoomRegistered` is set, because `HandleReceivedAccess` uses the controller
    // once that flag is true.
    Controller = std::move(controller);
    logger.Debug(fmt::format("Room Created successfully. Room ID: {}", Controller->RoomId));
    IsRoomRegistered = true;
    Controller->SetAccessProvider(
        WhileAlive(*this, [this](const auto& requester, const auto& callback) { CreateAccess(requester, callback); }));
    // Comes last, as the data sent back contains the room id, which exists only after
    // registration.
    if (SpawnTaskController) SpawnTaskController->FinalizeTask(CreateSpawnFinalizationData());
}

Lattice::StringDictionary ArenaGameRoom::CreateSpawnFinalizationData() {
    // The password is read from the registered options, not from the `Password` field.
    return {{Keys::RoomId, std::to_string(Controller->RoomId)}, {Keys::RoomPassword, Controller->Options.Password}};
}

void ArenaGameRoom::CreateAccess(const Lattice::UsernameAndPeerIdPacket& requester,
                                 const Lattice::RoomAccessProviderCallback& callback) {
    Controller->DefaultAccessProvider(requester, callback);
}

// Admission

void ArenaGameRoom::HandleReceivedAccess(net::Connection connection, const MessageToken& message) {
    // The order matters: a token that comes before registration is not recorded, so the connection
    // may show it again. Afterwards one attempt counts, and `insert` reports a repeat as false.
    if (!IsRoomRegistered || !hasShownToken.insert(connection.Id()).second) return;
    // The connection is captured by value, since the answer may come after this method has
    // returned.
    const auto onAnswer = [this, connection](const auto& confirmed, const std::string& error) {
        if (!confirmed) {
            logger.Error("Failed to confirm access token:" + error);
            return Dismiss(connection, Farewell::AccessRefused);
        }
        logger.Debug("Confirmed token access for peer: " + confirmed->ToString());
        ReadAccount(connection, confirmed->PeerId);
    };
    Controller->ValidateAccess(message.token, WhileAlive(*this, onAnswer));
}

void ArenaGameRoom::ReadAccount(net::Connection connection, std::int32_t peerId) {
    // From here on the master counts the player as seated, so every way out has to free the seat.
    if (!connection.IsOpen()) return Controller->PlayerLeft(peerId);
    const auto onAnswer = [this, connection, peerId](const auto& account, const std::string& error) {
        if (!account) logger.Error(fmt::format("Failed to get account info of peer {}. Error: {}", peerId, error));
        // The connection may have closed during the lookup. It is in no player map yet, so
        // `ClientDisconnected` found nobody to report, and the seat has to be freed here.
        if (!account || !connection.IsOpen()) {
            connection.Disconnect();
            return Controller->PlayerLeft(peerId);
        }
        logger.Debug("Got peer account info: " + account->ToString());
        // Admitted first, so listeners of `PlayerJoined` get a player whose connection is already
        // let in.
        NetworkManager->Admit(connection);
        OnPlayerJoined({connection, *account});
    };
    Nexa::Server().Auth.GetPeerAccountInfo(peerId, WhileAlive(*this, onAnswer));
}

void ArenaGameRoom::OnPlayerJoined(const ArenaNexaPlayer& player) {
    // An account that returns on a new connection replaces its entry by username, while its older
    // connection keeps its own entry in `PlayersByConnectionId` until it closes.
    PlayersByPeerId[player.PeerId()] = player;
    PlayersByUsername[player.Username()] = player;
    PlayersByConnectionId[player.Connection.Id()] = player;
    PlayerJoined.Raise(player);
}

void ArenaGameRoom::ClientDisconnected(net::Connection connection) {
    // Forgotten even for a connection that was never admitted, so a later one with the same id can
    // show its token.
    hasShownToken.erase(connection.Id());
    const auto found = PlayersByConnectionId.find(connection.Id());
    // Passes a copy, because `OnPlayerLeft` erases the map entry and goes on using the player
    // afterwards.
    if (found != PlayersByConnectionId.end()) OnPlayerLeft(ArenaNexaPlayer(found->second));
}

void ArenaGameRoom::OnPlayerLeft(const ArenaNexaPlayer& player) {
    // By connection: the same account may be back already on another one.
    const auto isLeaver = [&player](const auto& entry) { return entry.second.Connection == player.Connection; };
    // If an account moved from connection 4 to 9, its username entry holds 9. When 4 closes, that
    // entry stays and only those holding 4 go.
    std::erase_if(PlayersByPeerId, isLeaver);
    std::erase_if(PlayersByUsername, isLeaver);
    std::erase_if(PlayersByConnectionId, isLeaver);
    // Raised after the maps are cleaned, so a listener that calls `GetPlayer` does not find the
    // connection that left.
    PlayerLeft.Raise(player);
    Controller->PlayerLeft(player.PeerId());
}

const ArenaNexaPlayer* ArenaGameRoom::GetPlayer(const std::string& username) const {
    const auto found = PlayersByUsername.find(username);
    // The pointer leads into the map and must not be kept past the player's leaving; it is null
    // for an unknown name.
    return found == PlayersByUsername.end() ? nullptr : &found->second;
}
