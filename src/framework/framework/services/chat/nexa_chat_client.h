#pragma once

#include "framework/core/nexa_base_client.h"
#include "framework/services/chat/chat_message_packet.h"

namespace Lattice::MasterServer {

/// A player's chat calls and the master's chat notices.
class NexaChatClient : public NexaBaseClient {
public:
    /// On failure the list is empty and `error` is not.
    using ChatChannelsCallback = std::function<void(const std::vector<std::string>& names, const std::string& error)>;
    using ChatUsersCallback = ChatChannelsCallback;

    explicit NexaChatClient(IClientSocket& connection);

    void JoinChannel(const std::string& channel, SuccessCallback callback, IClientSocket* connection = nullptr);
    void LeaveChannel(const std::string& channel, SuccessCallback callback, IClientSocket* connection = nullptr);
    /// Joins it too.
    void SetDefaultChannel(const std::string& channel, SuccessCallback callback, IClientSocket* connection = nullptr);
    void GetMyChannels(ChatChannelsCallback callback, IClientSocket* connection = nullptr);

    void SendMessage(const ChatMessagePacket& packet, SuccessCallback callback, IClientSocket* connection = nullptr);
    void SendToDefaultChannel(const std::string& message, SuccessCallback callback,
                              IClientSocket* connection = nullptr);
    void SendChannelMessage(const std::string& channel, const std::string& message, SuccessCallback callback,
                            IClientSocket* connection = nullptr);
    /// The sender gets no copy.
    void SendPrivateMessage(const std::string& receiver, const std::string& message, SuccessCallback callback,
                            IClientSocket* connection = nullptr);

    /// With the channel, then the user.
    Event<const std::string&, const std::string&> UserJoinedChannel;
    Event<const std::string&, const std::string&> UserLeftChannel;
    Event<const ChatMessagePacket&> MessageReceived;

    // Part of the framework's interface for its callers; nothing in this program calls these.
    /// For a peer that is not logged in; an account's name is its chat name.
    void PickUsername(const std::string& username, SuccessCallback callback, IClientSocket* connection = nullptr);
    void GetUsersInChannel(const std::string& channel, ChatUsersCallback callback, IClientSocket* connection = nullptr);

private:
    void AskForNames(IClientSocket* connection, NexaOpCodes opCode, Payload payload,
                     ChatChannelsCallback callback) const;
};

}  // namespace Lattice::MasterServer
