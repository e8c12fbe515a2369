#pragma once

#include "framework/core/transport/peer.h"
#include "framework/services/chat/chat_message_packet.h"

namespace Lattice::MasterServer {

class ChatChannel;

/// Marks a peer as a chat user. The chat module takes it out of its channels before the peer goes.
struct ChatUserExtension {
    IPeer& Peer;
    std::string Username;
    std::vector<ChatChannel*> CurrentChannels;
    /// Where its messages without a receiver go.
    ChatChannel* DefaultChannel = nullptr;
};

class ChatChannel {
public:
    explicit ChatChannel(std::string name) : Name(std::move(name)) {}

    /// Tells the others. False when the user is in it already.
    bool AddUser(ChatUserExtension& user);
    /// Tells those who remain. Does nothing for a user who is not in it.
    void RemoveUser(ChatUserExtension& user);
    bool Contains(const ChatUserExtension& user) const;
    const std::vector<ChatUserExtension*>& Users() const { return users; }
    /// To every user, the sender included.
    void BroadcastMessage(ChatMessagePacket packet) const;

    /// As it was first asked for.
    const std::string Name;

private:
    void Broadcast(NexaOpCodes opCode, Payload payload) const;

    std::vector<ChatUserExtension*> users;
};

}  // namespace Lattice::MasterServer
