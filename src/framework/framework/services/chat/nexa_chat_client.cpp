/*
 * Turns chat calls into requests to the master, and the master's notices into events. The notice
 * handlers are set in the constructor, so events can be raised as soon as the client exists. The
 * three ways of sending text fill in a packet and meet in SendMessage, and the two list queries
 * meet in AskForNames.
 */
#include "framework/services/chat/nexa_chat_client.h"

namespace Lattice::MasterServer {

using Names = std::vector<std::string>;

NexaChatClient::NexaChatClient(IClientSocket& connection) : NexaBaseClient(connection) {
    // Makes a handler for a notice that carries two names. The event is captured by reference, and
    // it is a member of this client, so the handler must not outlive the client.
    const auto raising = [](auto& event) {
        return [&event](const IncommingMessage& notice) {
            const auto names = notice.Deserialize<Names>();
            // The channel comes first, then the user: {"trade", "Ann"} means Ann in "trade". A
            // list of fewer than two names makes at() throw std::out_of_range.
            event.Raise(names.at(0), names.at(1));
        };
    };
    SetHandler(NexaOpCodes::UserJoinedChannel, raising(UserJoinedChannel));
    SetHandler(NexaOpCodes::UserLeftChannel, raising(UserLeftChannel));
    SetHandler(NexaOpCodes::ChatMessage, [this](const IncommingMessage& notice) {
        MessageReceived.Raise(notice.Deserialize<ChatMessagePacket>());
    });
}

void NexaChatClient::PickUsername(const std::string& username, SuccessCallback callback, IClientSocket* connection) {
    Ask(connection, NexaOpCodes::PickUsername, username, std::move(callback), kUnknownError);
}

// The master creates the channel if there is none and its name is allowed. Joining one twice is
// answered as a failure.
void NexaChatClient::JoinChannel(const std::string& channel, SuccessCallback callback, IClientSocket* connection) {
    Ask(connection, NexaOpCodes::JoinChannel, channel, std::move(callback), kUnknownError);
}

void NexaChatClient::LeaveChannel(const std::string& channel, SuccessCallback callback, IClientSocket* connection) {
    Ask(connection, NexaOpCodes::LeaveChannel, channel, std::move(callback), kUnknownError);
}

void NexaChatClient::SetDefaultChannel(const std::string& channel, SuccessCallback callback,
                                       IClientSocket* connection) {
    Ask(connection, NexaOpCodes::SetDefaultChannel, channel, std::move(callback), kUnknownError);
}

void NexaChatClient::GetMyChannels(ChatChannelsCallback callback, IClientSocket* connection) {
    // The payload is empty because the master takes the user from the peer.
    AskForNames(connection, NexaOpCodes::GetCurrentChannels, {}, std::move(callback));
}

void NexaChatClient::GetUsersInChannel(const std::string& channel, ChatUsersCallback callback,
                                       IClientSocket* connection) {
    AskForNames(connection, NexaOpCodes::GetUsersInChannel, channel, std::move(callback));
}

void NexaChatClient::SendMessage(const ChatMessagePacket& packet, SuccessCallback callback, IClientSocket* connection) {
    Use(connection)
        .SendMessage(NexaOpCodes::ChatMessage, packet, ToResponseCallback(std::move(callback), kUnknownError));
}

void NexaChatClient::SendToDefaultChannel(const std::string& message, SuccessCallback callback,
                                          IClientSocket* connection) {
    // An empty receiver makes the master use the sender's default channel; it answers with a
    // failure if none is set.
    SendChannelMessage("", message, std::move(callback), connection);
}

void NexaChatClient::SendChannelMessage(const std::string& channel, const std::string& message,
                                        SuccessCallback callback, IClientSocket* connection) {
    // Sender stays empty, as the master fills it in. An empty `channel` goes to the default
    // channel, just as in SendToDefaultChannel.
    SendMessage({.Type = ChatMessagePacket::ChannelMessage, .Receiver = channel, .Message = message},
                std::move(callback), connection);
}

void NexaChatClient::SendPrivateMessage(const std::string& receiver, const std::string& message,
                                        SuccessCallback callback, IClientSocket* connection) {
    SendMessage({.Type = ChatMessagePacket::PrivateMessage, .Receiver = receiver, .Message = message},
                std::move(callback), connection);
}

void NexaChatClient::AskForNames(IClientSocket* connection, NexaOpCodes opCode, Payload payload,
                                 ChatChannelsCallback callback) const {
    // A missing result becomes an empty list, so a caller tells failure from a truly empty answer
    // by `error`, not by the list.
    const auto finish = [callback = std::move(callback)](const std::optional<Names>& names, const std::string& error) {
        callback(names.value_or(Names{}), error);
    };
    AskFor<Names>(connection, opCode, std::move(payload), finish, kUnknownError);
}

}  // namespace Lattice::MasterServer
