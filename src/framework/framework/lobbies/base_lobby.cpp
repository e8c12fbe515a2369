/*
 * Keeps the members, teams and properties of one lobby and broadcasts changes to its members.
 * Players enter through `AddPlayer` and leave through `RemovePlayer`, also when their connection
 * is lost or the lobby is destroyed; these two keep the user's `CurrentLobby`, the team, the game
 * master and the disconnect listener in step with the member list. The last member's leaving
 * destroys the lobby. What players ask for is checked before anything changes, while the lobby's
 * own setters apply values unchecked.
 */
#include "framework/lobbies/base_lobby.h"

#include "framework/core/shown_texts.h"
#include "framework/lobbies/lobbies_module.h"
#include "framework/services/auth/user_extension.h"

namespace Lattice::MasterServer {
namespace {

int Sum(const std::vector<LobbyTeam>& teams, int LobbyTeam::*field) {
    int sum = 0;
    for (const auto& team : teams) sum += team.*field;
    return sum;
}

// Tries the change on its own copy and measures the serialized size, so replacing a long value
// with a shorter one frees room.
bool HasRoomFor(StringDictionary properties, const std::string& key, const std::string& value) {
    properties[key] = value;
    return ToBytes(properties).size() <= BaseLobby::kMaxPropertyBytes;
}

}  // namespace

// The sums read the parameter `teams`, so in the class, too, both limits must be declared ahead of
// the field that it is moved into. Two teams of at most 5 give a `MaxPlayers` of 10.
BaseLobby::BaseLobby(std::int32_t lobbyId, std::vector<LobbyTeam> teams, LobbiesModule& module, LobbyConfig config)
    : Id(lobbyId),
      Config(config),
      MinPlayers(Sum(teams, &LobbyTeam::MinPlayers)),
      MaxPlayers(Sum(teams, &LobbyTeam::MaxPlayers)),
      module(module),
      teams(std::move(teams)) {}

// Returns the reason for a refusal, or nothing on success. All checks come first, so a refused
// player leaves no trace.
std::optional<std::string> BaseLobby::AddPlayer(LobbyUserExtension& user) {
    const auto username = UserExtension::UsernameOf(user.Peer);
    if (user.CurrentLobby) return "You're already in a lobby";
    if (username.empty()) return "Invalid username";
    if (GetMember(username)) return "Already in the lobby";
    if (isDestroyed) return "Lobby is destroyed";
    if (!IsPlayerAllowed(username, user)) return "You're not allowed";
    if (PlayerCount() >= MaxPlayers) return "Lobby is full";
    if (!Config.AllowJoiningWhenGameIsLive && state != LobbyState::Preparations) return "Game is already in progress";
    auto* team = PickTeamForPlayer();
    if (!team) return "Invalid lobby team";

    // The newcomer learns all this from the snapshot in its reply, so the notices go out before it is a member.
    Broadcast(NexaOpCodes::LobbyMemberJoined, LobbyMemberData{.Username = username, .Team = team->Name});
    auto& member = members.emplace_back(username, user);
    team->AddMember(member);
    user.CurrentLobby = this;
    // Only when there is none yet, so a newcomer does not displace the present master.
    if (!gameMaster) PickNewGameMaster();
    // A lost connection counts as leaving. The listener refers to `user`, and `RemovePlayer` takes
    // it off again.
    user.Peer.Disconnected.Add(*this, [this, &user](IPeer&) { RemovePlayer(user); });
    PlayerAdded.Raise(member);
    return std::nullopt;
}

void BaseLobby::RemovePlayer(LobbyUserExtension& user) {
    const auto position =
        std::ranges::find(members, &user, [](const LobbyMember& member) { return &member.Extension; });
    // Someone who is not a member, or has already left, changes nothing.
    if (position == members.end()) return;
    const auto alive = shared_from_this();  // The last member's leaving destroys the lobby.
    std::list<LobbyMember> removed;
    // Moves the list node without copying it. The pointer in `gameMaster` and the reference below
    // stay valid to the end of this method, while broadcasts no longer reach the one who leaves.
    removed.splice(removed.end(), members, position);
    auto& member = removed.front();

    user.CurrentLobby = nullptr;
    member.Team->RemoveMember(member);
    if (gameMaster == &member) {
        PickNewGameMaster();
        const auto name = gameMaster ? gameMaster->Username : "";
        Broadcast(NexaOpCodes::LobbyMasterChange, name);
        // Sent separately, as the leaver is no longer in the list that `Broadcast` goes through.
        // The name is empty when no master follows.
        user.Peer.SendMessage(NexaOpCodes::LobbyMasterChange, name);
    }
    user.Peer.Disconnected.RemoveAllOf(*this);
    user.Peer.SendMessage(NexaOpCodes::LeftLobby, Id);
    // For the last member, `Destroyed` is therefore raised before `PlayerRemoved`, and the
    // broadcast below reaches nobody.
    if (members.empty()) Destroy();
    Broadcast(NexaOpCodes::LobbyMemberLeft, member.Username);
    PlayerRemoved.Raise(member);
}

void BaseLobby::Destroy() {
    // Removing the last member calls `Destroy` again; the flag makes that inner call return at
    // once. It also keeps new players out from here on.
    if (std::exchange(isDestroyed, true)) return;
    const auto alive = shared_from_this();
    while (!members.empty()) RemovePlayer(members.front().Extension);
    // Copied first, so that the process can still be killed after `ForgetGame`.
    const auto task = gameSpawnTask;
    ForgetGame();
    if (task) task->KillSpawnedProcess();
    Destroyed.Raise(*this);
}

LobbyMember* BaseLobby::GetMember(const std::string& username) {
    const auto found = std::ranges::find(members, username, &LobbyMember::Username);
    return found == members.end() ? nullptr : &*found;
}

LobbyMember* BaseLobby::GetMemberByPeerId(std::int32_t peerId) {
    const auto found =
        std::ranges::find(members, peerId, [](const LobbyMember& member) { return member.Extension.Peer.Id(); });
    return found == members.end() ? nullptr : &*found;
}

const LobbyMember* BaseLobby::MemberOf(const IPeer& peer) const {
    const auto found =
        std::ranges::find(members, &peer, [](const LobbyMember& member) { return &member.Extension.Peer; });
    return found == members.end() ? nullptr : &*found;
}

// The team with the fewest players among those with room; a tie goes to the earlier one. With 2, 1
// and 1 players it is the second. Null when no team can take another.
LobbyTeam* BaseLobby::PickTeamForPlayer() {
    LobbyTeam* emptiest = nullptr;
    for (auto& team : teams) {
        if (team.CanAddPlayer() && (!emptiest || team.PlayerCount() < emptiest->PlayerCount())) emptiest = &team;
    }
    return emptiest;
}

void BaseLobby::PickNewGameMaster() {
    // Players are appended, so the front is the member who has been here longest. Null when
    // masters are switched off or nobody is left.
    gameMaster = Config.EnableGameMasters && !members.empty() ? &members.front() : nullptr;
}

const LobbyTeam* BaseLobby::UndermannedTeam() const {
    const auto found =
        std::ranges::find_if(teams, [](const LobbyTeam& team) { return team.PlayerCount() < team.MinPlayers; });
    return found == teams.end() ? nullptr : &*found;
}

// Only a full team is explained to the player; an unknown team or disabled switching just returns
// false.
bool BaseLobby::TryJoinTeam(const std::string& teamName, LobbyMember& member) {
    const auto team = std::ranges::find(teams, teamName, &LobbyTeam::Name);
    if (!Config.EnableTeamSwitching || team == teams.end()) return false;
    if (!team->CanAddPlayer()) {
        SendChatMessage(member, SystemLine("Team is full"));
        return false;
    }
    if (!team->AddMember(member)) return false;
    Broadcast(NexaOpCodes::LobbyMemberChangedTeam, StringPairPacket{member.Username, teamName});
    return true;
}

void BaseLobby::SetReadyState(LobbyMember& member, bool isReady) {
    member.IsReady = isReady;
    Broadcast(NexaOpCodes::LobbyMemberReadyStatusChange,
              StringPairPacket{member.Username, isReady ? kReadyText : kNotReadyText});
    // A member who has just become not ready makes this false. Repeating "ready" when all are
    // ready calls `OnAllPlayersReady` again.
    if (std::ranges::all_of(members, &LobbyMember::IsReady)) OnAllPlayersReady();
}

bool BaseLobby::SetPlayerProperty(LobbyMember& member, const std::string& key, const std::string& value) {
    // The size check comes last, as it copies and serializes all the properties.
    if (!ShownTexts::IsShowable(key, value) || !IsPlayerPropertyChangeable(member, key, value) ||
        !HasRoomFor(member.Properties, key, value))
        return false;
    member.SetProperty(key, value);
    Broadcast(NexaOpCodes::LobbyMemberPropertyChanged,
              LobbyMemberPropChangePacket{.LobbyId = Id, .Username = member.Username, .Property = key, .Value = value});
    return true;
}

// Overwrites the given keys and keeps the others. Unlike `SetProperty`, it does not tell the
// members.
void BaseLobby::SetLobbyProperties(const StringDictionary& values) {
    for (const auto& [key, value] : values) properties[key] = value;
}

void BaseLobby::SetProperty(const std::string& key, const std::string& value) {
    properties[key] = value;
    Broadcast(NexaOpCodes::LobbyPropertyChanged, StringPairPacket{key, value});
}

bool BaseLobby::SetProperty(const LobbyUserExtension& setter, const std::string& key, const std::string& value) {
    const auto* member = MemberOf(setter.Peer);
    // With game masters enabled only the master may set properties, otherwise any member. A
    // non-member is refused in both cases.
    if (!Config.AllowPlayersChangeLobbyProperties || !member || (Config.EnableGameMasters && member != gameMaster))
        return false;
    if (!ShownTexts::IsShowable(key, value) || !HasRoomFor(properties, key, value)) return false;
    SetProperty(key, value);
    return true;
}

void BaseLobby::AddControl(LobbyPropertyData control, std::optional<std::string> defaultValue) {
    // The given default wins, then the first option, then an empty text. It must run before
    // `control` is moved from below.
    SetProperty(control.PropertyKey, defaultValue.value_or(control.Options.empty() ? "" : control.Options.front()));
    controls.push_back(std::move(control));
}

StringDictionary BaseLobby::GetPublicProperties(const IPeer& peer) const {
    auto shown = properties;
    // Only members see the password. It is taken out of the copy, so the lobby keeps it.
    if (!MemberOf(peer)) shown.Remove(NexaDictKeys::RoomPassword);
    return shown;
}

// Made for one viewer: an outsider gets an empty `CurrentUserUsername` and no password.
LobbyDataPacket BaseLobby::GenerateLobbyData(const IPeer& viewer) const {
    const auto* member = MemberOf(viewer);
    LobbyDataPacket data{.LobbyState = state,
                         .LobbyType = Type,
                         .GameMaster = gameMaster ? gameMaster->Username : "",
                         .CurrentUserUsername = member ? member->Username : "",
                         .LobbyId = Id,
                         .LobbyName = Name,
                         .LobbyProperties = GetPublicProperties(viewer),
                         .MaxPlayers = MaxPlayers,
                         .Controls = controls,
                         .EnableManualStart = Config.EnableManualStart,
                         .EnableReadySystem = Config.EnableReadySystem,
                         .EnableTeamSwitching = Config.EnableTeamSwitching};
    for (const auto& each : members) data.Players[each.Username] = each.GenerateDataPacket();
    for (const auto& team : teams) data.Teams[team.Name] = team.GenerateData();
    return data;
}

void BaseLobby::HandleChatMessage(const LobbyMember& member, const IncommingMessage& message) {
    // The request has no answer, so a line that others could not be shown as it is goes nowhere.
    auto line = message.AsString();
    if (ShownTexts::IsShowable(line)) BroadcastChatMessage({.Sender = member.Username, .Message = std::move(line)});
}

void BaseLobby::SendChatMessage(const LobbyMember& member, const LobbyChatPacket& line) {
    member.Extension.Peer.SendMessage(NexaOpCodes::LobbyChatMessage, line);
}

void BaseLobby::BroadcastChatMessage(const LobbyChatPacket& line) { Broadcast(NexaOpCodes::LobbyChatMessage, line); }

void BaseLobby::SetStatusText(const std::string& text) {
    // `exchange` stores the new text and returns the old one, so setting the same text again sends
    // nothing.
    if (std::exchange(statusText, text) != text) Broadcast(NexaOpCodes::LobbyStatusTextChange, text);
}

void BaseLobby::Broadcast(NexaOpCodes opCode, Payload payload) const {
    // Built once and sent to every member. Who is in `members` at this moment decides who hears
    // it, which is why joining and leaving order their broadcasts around the list change.
    const auto notice = MessageHelper::Create(opCode, std::move(payload));
    for (const auto& member : members) member.Extension.Peer.SendMessage(notice);
}

}  // namespace Lattice::MasterServer
