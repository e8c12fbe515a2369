#pragma once

#include <chrono>

#include "framework/core/messages/message_helper.h"

namespace Lattice::Networking {

/// The one outcome of a request: its reply, "Time out" with `Timeout`, or an empty reply with `NotConnected`.
/// Wrap it in `WhileAlive` when it uses something that may be gone by then.
using ResponseCallback = std::function<void(ResponseStatus status, const IncommingMessage& response)>;

/// Something that sends messages: a peer, or a client socket through its peer.
class IMsgDispatcher {
public:
    virtual ~IMsgDispatcher() = default;

    static inline std::chrono::seconds DefaultTimeoutSecs{60};

    void SendMessage(const Message& message, DeliveryMethod = DeliveryMethod::Reliable) { Post(message); }
    void SendMessage(OpCodeValue opCode, Payload payload = {}, DeliveryMethod = DeliveryMethod::Reliable) {
        Post(MessageHelper::Create(opCode, std::move(payload)));
    }

    // Requests. Each returns its ack id, or -1 when there is no connection.

    int SendMessage(Message message, ResponseCallback callback, std::chrono::seconds timeout = DefaultTimeoutSecs) {
        return Request(std::move(message), std::move(callback), timeout);
    }
    int SendMessage(OpCodeValue opCode, Payload payload, ResponseCallback callback,
                    std::chrono::seconds timeout = DefaultTimeoutSecs) {
        return Request(MessageHelper::Create(opCode, std::move(payload)), std::move(callback), timeout);
    }
    int SendMessage(OpCodeValue opCode, ResponseCallback callback) {
        return SendMessage(opCode, Payload{}, std::move(callback));
    }

protected:
    virtual void Post(const Message& message) = 0;
    virtual int Request(Message message, ResponseCallback callback, std::chrono::seconds timeout) = 0;

    /// Gives a request its `NotConnected` outcome.
    static int RefuseUnconnected(const ResponseCallback& callback, std::shared_ptr<IPeer> peer) {
        IncommingMessage reply(NexaOpCodes::Error, {}, std::move(peer));
        reply.Status = ResponseStatus::NotConnected;
        callback(reply.Status, reply);
        return -1;
    }
};

}  // namespace Lattice::Networking
