#pragma once

#include <functional>
#include <memory>

#include "framework/core/messages/message.h"

namespace Lattice::Networking {

class IPeer;

/// A received message. Copy it to answer later: the copy keeps its peer alive.
class IncommingMessage {
public:
    IncommingMessage(OpCodeValue opCode, Payload payload, std::shared_ptr<IPeer> peer)
        : OpCode(opCode.value), Peer(std::move(peer)), data(std::move(payload.bytes)) {}

    bool IsExpectingResponse() const { return AckResponseId.has_value(); }
    bool HasData() const { return !data.empty(); }

    /// Answers with this message's op-code. When no response is expected it arrives as an ordinary message.
    void Respond(Payload payload, ResponseStatus status = ResponseStatus::Default) const;
    void Respond(ResponseStatus status = ResponseStatus::Default) const;
    void Respond(Message message, ResponseStatus status = ResponseStatus::Default) const;

    const Bytes& AsBytes() const { return data; }
    /// The data as text, or `defaultValue` when there is none.
    std::string AsString(std::string_view defaultValue = {}) const;
    /// This and the readers below throw when the data is too short.
    std::int32_t AsInt() const { return Deserialize<std::int32_t>(); }
    template <class T>
    T Deserialize(T packet = {}) const {
        return FromBytes(data, std::move(packet));
    }
    template <class T>
    std::vector<T> DeserializeList() const {
        return Deserialize<std::vector<T>>();
    }

    std::uint8_t Flags = 0;
    std::int16_t OpCode;
    /// The peer that received it. Null only in the reply of a socket that has never connected.
    std::shared_ptr<IPeer> Peer;
    /// The id that a reply to this message must carry.
    std::optional<std::int32_t> AckResponseId;
    /// The id of our own request that this message answers.
    std::optional<std::int32_t> AckRequestId;
    ResponseStatus Status = ResponseStatus::Default;

private:
    Bytes data;
};

using IncommingMessageHandler = std::function<void(const IncommingMessage&)>;

/// The handler of one op-code, as sockets and servers keep it.
struct PacketHandler {
    std::int16_t OpCode;
    IncommingMessageHandler Handle;
};

}  // namespace Lattice::Networking
