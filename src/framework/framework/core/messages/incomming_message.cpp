/*
 * Answers a received message through its peer; the shorter Respond overloads build a message and
 * end in the one that sends it.
 */
#include "framework/core/messages/incomming_message.h"

#include "framework/core/messages/message_helper.h"
#include "framework/core/transport/peer.h"

namespace Lattice::Networking {

void IncommingMessage::Respond(Payload payload, ResponseStatus status) const {
    Respond(MessageHelper::Create(OpCode, std::move(payload)), status);
}

void IncommingMessage::Respond(ResponseStatus status) const { Respond(Payload{}, status); }

void IncommingMessage::Respond(Message message, ResponseStatus status) const {
    message.Status = status;
    // If the request carried id 7, the reply carries 7, which lets the requester match the two.
    message.AckResponseId = AckResponseId;
    Peer->SendMessage(message);
}

std::string IncommingMessage::AsString(std::string_view defaultValue) const {
    return HasData() ? DecodeText(data) : std::string(defaultValue);
}

}  // namespace Lattice::Networking
