#pragma once

#include <optional>
#include <string_view>

#include "framework/core/messages/op_codes.h"
#include "framework/core/serialization/serializable_packet.h"

namespace Lattice::Networking {

enum class ResponseStatus {
    Default,
    Success,
    /// No reply came in time.
    Timeout,
    Error,
    Unauthorized,
    Invalid,
    Failed,
    /// Made by the sender itself, at once, when it has no connection.
    NotConnected,
    NotHandled,
};

/// The enumerator's name, or the number of a status that has none.
std::string ToString(ResponseStatus status);

enum class MessageFlag : std::uint8_t { AckRequest = 1, AckResponse = 2 };

/// WebSockets deliver everything reliably and in order, whichever is named.
enum class DeliveryMethod { Unreliable, Reliable, ReliableSequenced };

/// A 16-bit op-code, given as a number or as a member of any op-code enumeration.
struct OpCodeValue {
    template <Scalar T>
    constexpr OpCodeValue(T code) : value(static_cast<std::int16_t>(code)) {}
    std::int16_t value;
};

/// The data of a message: raw bytes, a text (UTF-8, no length), an integer (4 bytes), a packet, or a bare dictionary
/// or list.
struct Payload {
    Payload() = default;
    Payload(Bytes data) : bytes(std::move(data)) {}
    Payload(const char* text) : Payload(std::string(text)) {}
    Payload(const std::string& text) : bytes(text.begin(), text.end()) {}
    Payload(std::int32_t value) : bytes(ToBytes(value)) {}
    Payload(const StringDictionary& dictionary) : bytes(ToBytes(dictionary)) {}
    Payload(const SerializablePacket auto& packet) : bytes(ToBytes(packet)) {}
    template <class T>
    Payload(const std::vector<T>& list) : bytes(ToBytes(list)) {}

    Bytes bytes;
};

/// An outgoing message. Its frame is: flags (1 byte), op-code (2), data length (4), data, then the ack request id (4)
/// if there is one, then the ack response id (4) and the status (1) if it is a reply.
struct Message {
    explicit Message(OpCodeValue opCode, Payload payload = {}) : OpCode(opCode.value), Data(std::move(payload.bytes)) {}

    bool HasData() const { return !Data.empty(); }
    Bytes ToBytes() const;

    std::int16_t OpCode;
    Bytes Data;
    std::optional<std::int32_t> AckRequestId;
    std::optional<std::int32_t> AckResponseId;
    std::uint8_t Flags = 0;
    ResponseStatus Status = ResponseStatus::Default;

    // Part of the framework's interface for its callers; nothing in this program calls these.
    void SetBinary(Bytes data) { Data = std::move(data); }
};

}  // namespace Lattice::Networking
