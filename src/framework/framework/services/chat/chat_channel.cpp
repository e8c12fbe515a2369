#include "framework/services/chat/chat_channel.h"

namespace Lattice::MasterServer {

bool ChatChannel::AddUser(ChatUserExtension& user) {
    if (Contains(user)) return false;
    Broadcast(NexaOpCodes::UserJoinedChannel, std::vector{Name, user.Username});
    users.push_back(&user);
    user.CurrentChannels.push_back(this);
    return true;
}

void ChatChannel::RemoveUser(ChatUserExtension& user) {
    if (std::erase(users, &user) == 0) return;
    std::erase(user.CurrentChannels, this);
    if (user.DefaultChannel == this) user.DefaultChannel = nullptr;
    Broadcast(NexaOpCodes::UserLeftChannel, std::vector{Name, user.Username});
}

bool ChatChannel::Contains(const ChatUserExtension& user) const {
    return std::ranges::find(users, &user) != users.end();
}

void ChatChannel::BroadcastMessage(ChatMessagePacket packet) const {
    packet.Receiver = Name;
    Broadcast(NexaOpCodes::ChatMessage, packet);
}

void ChatChannel::Broadcast(NexaOpCodes opCode, Payload payload) const {
    const auto message = MessageHelper::Create(opCode, std::move(payload));
    for (const auto* user : users) user->Peer.SendMessage(message);
}

}  // namespace Lattice::MasterServer
