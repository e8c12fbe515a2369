#pragma once

#include "framework/core/messages/incomming_message.h"

namespace Lattice::Networking {

/// Makes outgoing messages and parses frames. Derive from it to change either for the whole process.
class MessageFactory {
public:
    virtual ~MessageFactory() = default;

    virtual Message Create(OpCodeValue opCode, Payload payload) const;
    /// Bytes after the frame are ignored. A frame that ends early is logged and gives nothing.
    virtual std::optional<IncommingMessage> FromBytes(ByteView frame, std::shared_ptr<IPeer> peer) const;
};

/// The way to the current message factory.
class MessageHelper {
public:
    static Message Create(OpCodeValue opCode, Payload payload = {});
    static std::optional<IncommingMessage> FromBytes(ByteView frame, std::shared_ptr<IPeer> peer);

    // Part of the framework's interface for its callers; nothing in this program calls these.
    static void SetFactory(std::unique_ptr<MessageFactory> factory);
};

}  // namespace Lattice::Networking
