/*
 * Names response statuses and turns an outgoing message into its byte frame.
 */
#include "framework/core/messages/message.h"

#include <array>

namespace Lattice::Networking {

std::string ToString(ResponseStatus status) {
    constexpr std::array kNames{"Default", "Success", "Timeout",      "Error",     "Unauthorized",
                                "Invalid", "Failed",  "NotConnected", "NotHandled"};
    const auto index = static_cast<std::size_t>(status);
    // A status read from a frame is a raw byte, so 12 is possible and gives "12".
    return index < kNames.size() ? kNames[index] : std::to_string(index);
}

Bytes Message::ToBytes() const {
    // The ids that are set add their flags, on a copy, so that a reader knows which optional
    // fields follow the data.
    auto flags = Flags;
    if (AckRequestId) flags |= static_cast<std::uint8_t>(MessageFlag::AckRequest);
    if (AckResponseId) flags |= static_cast<std::uint8_t>(MessageFlag::AckResponse);

    EndianBinaryWriter writer;
    writer.Write(flags);
    writer.Write(OpCode);
    writer.WriteBlock(Data);
    if (AckRequestId) writer.Write(*AckRequestId);
    if (AckResponseId) {
        writer.Write(*AckResponseId);
        writer.Write(static_cast<std::uint8_t>(Status));
    }
    return writer.Take();
}

}  // namespace Lattice::Networking
