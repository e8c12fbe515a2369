/*
 * Keeps a member's copy of a lobby in step with the master. Requests go out through the lobbies
 * client, on the connection the view was made with, and the methods that send them leave Data
 * alone. Data changes when a notice from the master arrives, and the listener, if there is one, is
 * told after that. The object must be owned by a shared_ptr before it follows notices or takes a
 * listener, since both hand out shared_from_this.
 */
#include "framework/lobbies/joined_lobby.h"

#include "framework/lobbies/nexa_lobbies_client.h"

namespace Lattice::MasterServer {

JoinedLobby::JoinedLobby(NexaLobbiesClient& lobbies, LobbyDataPacket data, IClientSocket& connection)
    : Data(std::move(data)), lobbies(lobbies), connection(connection), joinedOn(connection.Peer().get()) {}

// Null takes the listener away. A new one is stored before Initialize runs, so it may already call
// back into the view.
void JoinedLobby::SetListener(Ref<ILobbyListener> newListener) {
    listener = newListener;
    if (listener) listener->Initialize(shared_from_this());
}

void JoinedLobby::Leave(std::function<void()> callback) {
    lobbies->LeaveLobby(Id(), std::move(callback), &*connection);
}

void JoinedLobby::SetLobbyProperty(const std::string& key, const std::string& value, SuccessCallback callback) {
    SetLobbyProperties({{key, value}}, std::move(callback));
}

void JoinedLobby::SetLobbyProperties(const StringDictionary& properties, SuccessCallback callback) {
    lobbies->SetLobbyProperties(Id(), properties, std::move(callback), &*connection);
}

void JoinedLobby::SetMyProperty(const std::string& key, const std::string& value, SuccessCallback callback) {
    SetMyProperties({{key, value}}, std::move(callback));
}

void JoinedLobby::SetMyProperties(const StringDictionary& properties, SuccessCallback callback) {
    lobbies->SetMyProperties(properties, std::move(callback), &*connection);
}

void JoinedLobby::SetReadyStatus(bool isReady, SuccessCallback callback) {
    lobbies->SetReadyStatus(isReady, std::move(callback), &*connection);
}

void JoinedLobby::SendChatMessage(const std::string& text) { lobbies->SendChatMessage(text, &*connection); }

void JoinedLobby::JoinTeam(const std::string& teamName, SuccessCallback callback) {
    lobbies->JoinTeam(Id(), teamName, std::move(callback), &*connection);
}

void JoinedLobby::StartGame(SuccessCallback callback) { lobbies->StartGame(std::move(callback), &*connection); }

void JoinedLobby::GetLobbyRoomAccess(RoomAccessCallback callback, const StringDictionary& properties) {
    lobbies->GetLobbyRoomAccess(properties, std::move(callback), &*connection);
}

void JoinedLobby::FollowNotices() {
    // Pairs an op code with the method that takes its notice. A new kind of notice needs a row
    // here, or it never reaches the view.
    constexpr std::pair<NexaOpCodes, void (JoinedLobby::*)(const IncommingMessage&)> kNotices[] = {
        {NexaOpCodes::LobbyMemberPropertyChanged, &JoinedLobby::HandleMemberPropertyChanged},
        {NexaOpCodes::LeftLobby, &JoinedLobby::HandleLeftLobby},
        {NexaOpCodes::LobbyChatMessage, &JoinedLobby::HandleChatMessage},
        {NexaOpCodes::LobbyMemberLeft, &JoinedLobby::HandleMemberLeft},
        {NexaOpCodes::LobbyMemberJoined, &JoinedLobby::HandleMemberJoined},
        {NexaOpCodes::LobbyMasterChange, &JoinedLobby::HandleMasterChange},
        {NexaOpCodes::LobbyMemberReadyStatusChange, &JoinedLobby::HandleReadyStatusChange},
        {NexaOpCodes::LobbyMemberChangedTeam, &JoinedLobby::HandleTeamChange},
        {NexaOpCodes::LobbyStatusTextChange, &JoinedLobby::HandleStatusTextChange},
        {NexaOpCodes::LobbyStateChange, &JoinedLobby::HandleStateChange},
        {NexaOpCodes::LobbyPropertyChanged, &JoinedLobby::HandlePropertyChanged},
    };
    // The bound shared_ptr keeps the view alive for as long as the connection holds these
    // handlers, even if the caller has dropped its own.
    for (const auto& [opCode, handler] : kNotices)
        connection->SetHandler(opCode, std::bind_front(handler, shared_from_this()));
}

void JoinedLobby::HandleMemberPropertyChanged(const IncommingMessage& notice) {
    const auto change = notice.Deserialize<LobbyMemberPropChangePacket>();
    auto* member = Data.Players.Find(change.Username);
    // A notice about another lobby, or about someone who is not in the copy, is dropped before the
    // member is touched.
    if (change.LobbyId != Id() || !member) return;
    member->Properties[change.Property] = change.Value;
    if (listener) listener->OnMemberPropertyChanged(*member, change.Property, change.Value);
}

void JoinedLobby::HandleLeftLobby(const IncommingMessage& notice) {
    // The id tells a late notice from a current one: after leaving lobby 3 and joining lobby 4, a
    // notice for 3 does not mark the view of 4 as left.
    if (notice.AsInt() != Id()) return;
    hasLeft = true;
    if (listener) listener->OnLobbyLeft();
}

void JoinedLobby::HandleChatMessage(const IncommingMessage& notice) {
    if (listener) listener->OnChatMessageReceived(notice.Deserialize<LobbyChatPacket>());
}

void JoinedLobby::HandleMemberLeft(const IncommingMessage& notice) {
    const auto username = notice.AsString();
    // Copied before the removal, because the listener is given the data of a member who is no
    // longer in Data. For an unknown name nothing is removed and the listener stays silent.
    const auto member = Data.Players.GetOr(username);
    if (Data.Players.Remove(username) && listener) listener->OnMemberLeft(member);
}

void JoinedLobby::HandleMemberJoined(const IncommingMessage& notice) {
    const auto member = notice.Deserialize<LobbyMemberData>();
    // Stored by username, so a second notice for the same member replaces the entry instead of
    // adding another.
    Data.Players[member.Username] = member;
    if (listener) listener->OnMemberJoined(member);
}

void JoinedLobby::HandleMasterChange(const IncommingMessage& notice) {
    Data.GameMaster = notice.AsString();
    if (listener) listener->OnMasterChanged(Data.GameMaster);
}

void JoinedLobby::HandleReadyStatusChange(const IncommingMessage& notice) {
    const auto [username, flag] = notice.Deserialize<StringPairPacket>();
    auto* member = Data.Players.Find(username);
    if (!member) return;
    // The flag travels as text; whatever differs from kReadyText counts as not ready.
    member->IsReady = flag == kReadyText;
    if (listener) listener->OnMemberReadyStatusChanged(*member, member->IsReady);
}

void JoinedLobby::HandleTeamChange(const IncommingMessage& notice) {
    const auto [username, teamName] = notice.Deserialize<StringPairPacket>();
    auto* member = Data.Players.Find(username);
    const auto* team = Data.Teams.Find(teamName);
    // Both must be in the copy, as the listener receives references to the member and to the team.
    if (!member || !team) return;
    member->Team = team->Name;
    if (listener) listener->OnMemberTeamChanged(*member, *team);
}

void JoinedLobby::HandleStatusTextChange(const IncommingMessage& notice) {
    Data.StatusText = notice.AsString();
    if (listener) listener->OnLobbyStatusTextChanged(Data.StatusText);
}

void JoinedLobby::HandleStateChange(const IncommingMessage& notice) {
    Data.LobbyState = notice.Deserialize<LobbyState>();
    if (listener) listener->OnLobbyStateChange(Data.LobbyState);
}

void JoinedLobby::HandlePropertyChanged(const IncommingMessage& notice) {
    const auto [key, value] = notice.Deserialize<StringPairPacket>();
    // A key that the copy lacks is added, so properties set after joining show up as well.
    Data.LobbyProperties[key] = value;
    if (listener) listener->OnLobbyPropertyChanged(key, value);
}

}  // namespace Lattice::MasterServer
