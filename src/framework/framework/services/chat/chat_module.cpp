/*
 * Runs the master's chat on two maps keyed by LookAlikeKey: users, whose data is an extension on
 * their peer, and channels, which the map itself holds. A peer becomes a user by picking a name or
 * by logging in, and until then the channel and message requests are refused. Membership shows on
 * both sides, in the channel's user list and in the user's CurrentChannels, so a user has to go
 * through RemoveChatUser, which clears the name, the channels and the extension in that order.
 */
#include "framework/services/chat/chat_module.h"

#include "framework/core/shown_texts.h"
#include "framework/core/text_rules.h"
#include "framework/services/auth/auth_module.h"

namespace Lattice::MasterServer {

using enum ResponseStatus;
using TextRules::LookAlikeKey;

constexpr auto kJoinFailed = "Failed to join a channel";

void ChatModule::OnWake() { AddOptionalDependency<AuthModule>(); }

// These six requests need a chat user, so one wrapper looks up the extension and answers
// Unauthorized without it. PickUsername is registered apart because its sender has no extension
// yet.
void ChatModule::Initialize(ServerBehaviour& server) {
    constexpr std::pair<NexaOpCodes, void (ChatModule::*)(const IncommingMessage&, ChatUserExtension&)>
        kUserRequests[] = {
            {NexaOpCodes::JoinChannel, &ChatModule::HandleJoinChannel},
            {NexaOpCodes::LeaveChannel, &ChatModule::HandleLeaveChannel},
            {NexaOpCodes::GetCurrentChannels, &ChatModule::HandeGetCurrentChannels},
            {NexaOpCodes::ChatMessage, &ChatModule::HandleSendChatMessage},
            {NexaOpCodes::GetUsersInChannel, &ChatModule::HandleGetUsersInChannel},
            {NexaOpCodes::SetDefaultChannel, &ChatModule::HandleSetDefaultChannel},
        };
    for (const auto& request : kUserRequests) {
        // The member pointer is copied into the lambda because the table is local to Initialize,
        // while the handler runs long after it.
        server.SetHandler(request.first,
                          WhileAlive(*this, [this, handle = request.second](const IncommingMessage& message) {
                              auto* user = message.Peer->GetExtension<ChatUserExtension>();
                              if (!user) return message.Respond("Chat cannot identify you", Unauthorized);
                              (this->*handle)(message, *user);
                          }));
    }
    server.SetHandler(NexaOpCodes::PickUsername, *this, &ChatModule::HandlePickUsername);
    // The map and the channels hold raw pointers to an extension that belongs to the peer, so they
    // must be cleared when the peer disconnects.
    server.PeerDisconnected.Add(*this, &ChatModule::RemoveChatUser);

    const auto& logger = Nexa::Create::Logger("ChatModule", LogLevel);
    if (!UseAuthModule) return;
    const auto auth = server.GetModule<AuthModule>();
    // The handlers are registered by now, so without the Auth module chat still serves peers that
    // pick a name.
    if (!auth) return logger.Error("Chat module was set to use Auth module, but Auth module was not found");
    auth->LoggedIn.Add(*this, [this](UserExtension& account) { AddChatUser(account.Peer, account.Username()); });
}

ChatUserExtension* ChatModule::FindUser(const std::string& username) const {
    const auto found = chatUsers.find(LookAlikeKey(username));
    return found == chatUsers.end() ? nullptr : found->second;
}

// Drops the peer's earlier identity first, then whoever else holds the name, so the new entry
// never overwrites that of a live user. If one peer picked a name and an account with the same key
// logs in on another, the first peer loses its extension and its channels.
void ChatModule::AddChatUser(IPeer& peer, const std::string& username) {
    RemoveChatUser(peer);
    if (const auto* displaced = FindUser(username)) RemoveChatUser(displaced->Peer);
    chatUsers[LookAlikeKey(username)] = &peer.AddExtension(std::make_shared<ChatUserExtension>(peer, username));
}

void ChatModule::RemoveChatUser(IPeer& peer) {
    auto* user = peer.GetExtension<ChatUserExtension>();
    if (!user) return;
    // Erasing by name alone is enough, since a key belongs to one user at a time.
    chatUsers.erase(LookAlikeKey(user->Username));
    // The list is moved out first, so the loop walks its own copy whatever RemoveUser does to the
    // user's list.
    for (auto* channel : std::exchange(user->CurrentChannels, {})) channel->RemoveUser(*user);
    // This comes last because `user` points into the extension, and the channels still need it
    // above.
    peer.RemoveExtension<ChatUserExtension>();
}

ChatChannel* ChatModule::FindChannel(const std::string& channelName) {
    const auto found = channels.find(LookAlikeKey(channelName));
    // An unordered_map does not move its elements when it grows, so this pointer holds until the
    // entry is erased. The sweep erases only channels without users.
    return found == channels.end() ? nullptr : &found->second;
}

ChatChannel* ChatModule::GetOrCreateChannel(const std::string& channelName, bool ignoreForbidden) {
    if (auto* channel = FindChannel(channelName)) return channel;
    // Both limits are inclusive and count UTF-16 units: with the defaults, a name of 1 unit or of
    // 26 is refused, and 2 or 25 passes.
    const auto length = TextRules::Utf16Length(channelName);
    if (length < MinChannelNameLength || length > MaxChannelNameLength || !ShownTexts::IsShowableName(channelName))
        return nullptr;
    const auto key = LookAlikeKey(channelName);
    const auto occurs = [&key](const std::string& word) {
        // Word and name are compared as keys, and a match anywhere counts: "bad" also forbids
        // "badminton". An empty word is skipped because it is found in every name and would forbid
        // them all.
        return !word.empty() && key.find(LookAlikeKey(word)) != std::string::npos;
    };
    // ignoreForbidden lifts the word list only; the length and the characters are checked above in
    // either case.
    if (!ignoreForbidden && std::ranges::any_of(ForbiddenWordsInChNames, occurs)) return nullptr;
    // The sweep runs before the insertion, since the new channel has no users yet and could be
    // swept away itself.
    channelSweep.EraseWhenDue(channels, [](const auto& entry) { return entry.second.Users().empty(); });
    return &channels.try_emplace(key, channelName).first->second;
}

bool ChatModule::Join(ChatUserExtension& user, ChatChannel& channel) const {
    // The limit is tested first, so at 100 channels with the default AddUser is not called and
    // nobody is told of a join.
    return user.CurrentChannels.size() < MaxChannelsPerUser && channel.AddUser(user);
}

ChatChannel* ChatModule::RequestedChannel(const IncommingMessage& message) {
    // This creates the channel if need be, so joining, choosing a default and listing users can
    // each bring one into being. A null result has been answered already, and the caller just
    // returns.
    auto* channel = GetOrCreateChannel(message.AsString());
    if (!channel) message.Respond("This channel is forbidden", Failed);
    return channel;
}

void ChatModule::HandlePickUsername(const IncommingMessage& message) {
    const auto username = message.AsString();
    if (!AllowUsernamePicking) return message.Respond("Username picking is disabled", Failed);
    if (username.find(' ') != std::string::npos) return message.Respond("Username cannot contain whitespaces", Failed);
    if (const auto* user = message.Peer->GetExtension<ChatUserExtension>())
        return message.Respond("You're already identified as: " + user->Username);
    // AddChatUser would throw out the present holder of the name, which is meant for log-ins, so a
    // picked name must be free before it gets there.
    if (FindUser(username)) return message.Respond("There's already a user who has the same username", Failed);
    // A name that cannot be written would break the user list of every channel that it joins, and one with controls
    // would garble it.
    if (username.size() > kMaxStringBytes || !ShownTexts::IsShowableName(username))
        return message.Respond("Failed to add user to chat", Failed);
    AddChatUser(*message.Peer, username);
    message.Respond(Success);
}

void ChatModule::HandleJoinChannel(const IncommingMessage& message, ChatUserExtension& user) {
    auto* channel = RequestedChannel(message);
    if (!channel) return;
    if (!Join(user, *channel)) return message.Respond(kJoinFailed, Failed);
    // The size is read after the join, so 1 means that the user was in no other channel.
    if (SetFirstChannelAsLocal && user.CurrentChannels.size() == 1) user.DefaultChannel = channel;
    message.Respond(Success);
}

void ChatModule::HandleLeaveChannel(const IncommingMessage& message, ChatUserExtension& user) {
    // Only looked up, so that leaving an unknown name does not create a channel. Leaving a channel
    // that the user is not in still answers Success.
    auto* channel = FindChannel(message.AsString());
    if (!channel) return message.Respond("This channel does not exist", Failed);
    channel->RemoveUser(user);
    // A user in two channels who leaves one has a size of 1 here, and the other becomes the
    // default.
    if (SetLastChannelAsLocal && user.CurrentChannels.size() == 1) user.DefaultChannel = user.CurrentChannels.front();
    message.Respond(Success);
}

void ChatModule::HandleSetDefaultChannel(const IncommingMessage& message, ChatUserExtension& user) {
    auto* channel = RequestedChannel(message);
    if (!channel) return;
    // Membership is tested first because Join is false for a user who is in the channel already,
    // which is no failure here.
    if (!channel->Contains(user) && !Join(user, *channel)) return message.Respond(kJoinFailed, Failed);
    user.DefaultChannel = channel;
    message.Respond(Success);
}

void ChatModule::HandleGetUsersInChannel(const IncommingMessage& message, ChatUserExtension&) {
    const auto* channel = RequestedChannel(message);
    if (!channel) return;
    std::vector<std::string> names;
    for (const auto* member : channel->Users()) names.push_back(member->Username);
    message.Respond(names, Success);
}

void ChatModule::HandeGetCurrentChannels(const IncommingMessage& message, ChatUserExtension& user) {
    std::vector<std::string> names;
    for (const auto* channel : user.CurrentChannels) names.push_back(channel->Name);
    message.Respond(names, Success);
}

void ChatModule::HandleSendChatMessage(const IncommingMessage& message, ChatUserExtension& user) {
    auto packet = message.Deserialize<ChatMessagePacket>();
    // Overwrites the name that came over the wire, so nobody can speak as another user.
    packet.Sender = user.Username;
    // The receiver is checked as well because the failure replies below quote it.
    if (!ShownTexts::IsShowable(packet.Message) || !ShownTexts::IsShowable(packet.Receiver))
        return message.Respond("Invalid message", NotHandled);
    if (packet.Type == ChatMessagePacket::PrivateMessage) {
        const auto* receiver = FindUser(packet.Receiver);
        if (!receiver) return message.Respond(fmt::format("User '{}' is not online", packet.Receiver), Failed);
        receiver->Peer.SendMessage(NexaOpCodes::ChatMessage, packet);
    } else if (packet.Type != ChatMessagePacket::ChannelMessage) {
        // Unknown and undefined types end here, before anything is sent.
        return message.Respond("Invalid message", NotHandled);
    } else if (packet.Receiver.empty()) {
        if (!user.DefaultChannel) return message.Respond("No channel is set to be your local channel", Failed);
        user.DefaultChannel->BroadcastMessage(packet);
    } else {
        const auto* channel = FindChannel(packet.Receiver);
        // An unknown channel and one that the user is not in get the same reply.
        if (!channel || !channel->Contains(user))
            return message.Respond(fmt::format("You're not in the '{}' channel", packet.Receiver), Failed);
        channel->BroadcastMessage(packet);
    }
    message.Respond(Success);
}

}  // namespace Lattice::MasterServer
