#pragma once

#include "framework/core/serialization/serializable_packet.h"

namespace Lattice::MasterServer {

struct ChatMessagePacket {
    static constexpr std::uint8_t Unknown = 0;
    static constexpr std::uint8_t PrivateMessage = 1;
    static constexpr std::uint8_t ChannelMessage = 2;

    std::uint8_t Type = Unknown;
    /// A user or a channel; empty for the sender's default channel.
    std::string Receiver;
    /// Filled in by the master, whatever the sender wrote.
    std::string Sender;
    std::string Message;

    auto Fields() { return std::tie(Type, Receiver, Sender, Message); }
};

}  // namespace Lattice::MasterServer
