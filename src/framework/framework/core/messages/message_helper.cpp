/*
 * Creates outgoing messages and parses received frames through one replaceable factory.
 * MessageHelper forwards each call to the factory that is set, or to a standard one when none is.
 * Parsing reads the fields in the order in which Message::ToBytes writes them, so the two must
 * change together.
 */
#include "framework/core/messages/message_helper.h"

#include "framework/core/logging/logs.h"
#include "framework/core/transport/peer.h"

namespace Lattice::Networking {
namespace {

std::unique_ptr<MessageFactory> currentFactory;

const MessageFactory& Factory() {
    static const MessageFactory standard;
    return currentFactory ? *currentFactory : standard;
}

bool Has(std::uint8_t flags, MessageFlag flag) { return (flags & static_cast<std::uint8_t>(flag)) != 0; }

}  // namespace

Message MessageFactory::Create(OpCodeValue opCode, Payload payload) const {
    return Message(opCode, std::move(payload));
}

std::optional<IncommingMessage> MessageFactory::FromBytes(ByteView frame, std::shared_ptr<IPeer> peer) const {
    try {
        EndianBinaryReader reader(frame);
        const auto flags = reader.Read<std::uint8_t>();
        const auto opCode = reader.Read<std::int16_t>();
        const auto data = reader.ReadBytesOrThrow(reader.Read<std::int32_t>());

        // Copies the data, so the message does not depend on the frame's buffer after parsing.
        IncommingMessage message(opCode, Bytes(data.begin(), data.end()), std::move(peer));
        message.Flags = flags;
        // The ids swap roles on arrival: the sender's request id becomes the one our reply must
        // carry, and the id in a reply names our own request.
        if (Has(flags, MessageFlag::AckRequest)) message.AckResponseId = reader.Read<std::int32_t>();
        if (Has(flags, MessageFlag::AckResponse)) {
            message.AckRequestId = reader.Read<std::int32_t>();
            message.Status = static_cast<ResponseStatus>(reader.Read<std::uint8_t>());
        }
        return message;
    } catch (const std::out_of_range& error) {
        Logs::Error(std::string("WS Failed parsing an incoming message ") + error.what());
        return std::nullopt;
    }
}

Message MessageHelper::Create(OpCodeValue opCode, Payload payload) {
    return Factory().Create(opCode, std::move(payload));
}

std::optional<IncommingMessage> MessageHelper::FromBytes(ByteView frame, std::shared_ptr<IPeer> peer) {
    return Factory().FromBytes(frame, std::move(peer));
}

// Null brings the standard factory back.
void MessageHelper::SetFactory(std::unique_ptr<MessageFactory> factory) { currentFactory = std::move(factory); }

}  // namespace Lattice::Networking
