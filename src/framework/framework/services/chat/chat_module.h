#pragma once

#include "framework/core/server/server_behaviour.h"
#include "framework/services/chat/chat_channel.h"
#include "framework/services/sweep_schedule.h"

namespace Lattice::MasterServer {

/// The master's chat: users with unique names, channels, and private messages. Names match in any case. A log-in takes
/// its name back from a peer that had picked it, which then is no chat user any more.
class ChatModule : public ServerModuleBehaviour {
public:
    void Initialize(ServerBehaviour& server) override;

    /// Null when there is none and none of that name may be made. Once there are many channels, making one
    /// forgets the empty ones.
    ChatChannel* GetOrCreateChannel(const std::string& channelName, bool ignoreForbidden = false);

    /// Every account that logs in becomes a chat user.
    bool UseAuthModule = true;
    std::vector<std::string> ForbiddenWordsInChNames;
    /// A user's first channel becomes the default one.
    bool SetFirstChannelAsLocal = true;
    /// So does the one that remains when the user leaves another.
    bool SetLastChannelAsLocal = true;
    bool AllowUsernamePicking = true;
    std::size_t MinChannelNameLength = 2;
    std::size_t MaxChannelNameLength = 25;
    std::size_t MaxChannelsPerUser = 100;
    Logging::LogLevel LogLevel = Logging::LogLevel::Warn;

private:
    void OnWake() override;
    void AddChatUser(IPeer& peer, const std::string& username);
    void RemoveChatUser(IPeer& peer);
    ChatUserExtension* FindUser(const std::string& username) const;
    ChatChannel* FindChannel(const std::string& channelName);
    /// False when the user is in it already, or in too many.
    bool Join(ChatUserExtension& user, ChatChannel& channel) const;

    void HandlePickUsername(const IncommingMessage& message);
    void HandleJoinChannel(const IncommingMessage& message, ChatUserExtension& user);
    void HandleLeaveChannel(const IncommingMessage& message, ChatUserExtension& user);
    void HandleSetDefaultChannel(const IncommingMessage& message, ChatUserExtension& user);
    void HandleGetUsersInChannel(const IncommingMessage& message, ChatUserExtension& user);
    void HandeGetCurrentChannels(const IncommingMessage& message, ChatUserExtension& user);
    void HandleSendChatMessage(const IncommingMessage& message, ChatUserExtension& user);
    /// The channel that the request names; when it is forbidden, the request is refused and there is none.
    ChatChannel* RequestedChannel(const IncommingMessage& message);

    // Both by lower-cased name.
    std::unordered_map<std::string, ChatUserExtension*> chatUsers;
    std::unordered_map<std::string, ChatChannel> channels;
    SweepSchedule channelSweep;
};

}  // namespace Lattice::MasterServer
