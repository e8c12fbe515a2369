/*
 * Matches a peer's requests with their replies. Request files the callback under a new ack id and
 * sends the message; a received message that carries an ack id goes to TriggerAck, and others go
 * to HandleMessage. While requests wait, a listener on the timer's tick gives overdue ones a
 * Timeout reply through the same TriggerAck.
 */
#include "framework/core/transport/peer.h"

#include "framework/core/logging/logs.h"
#include "framework/core/timing/l_timer.h"

namespace Lattice::Networking {

std::int32_t IPeer::Id() const {
    static std::int32_t nextId = 0;
    // Numbered when first asked for, so ids follow the order of asking, not of creation.
    if (id < 0) id = nextId++;
    return id;
}

int BasePeer::Request(Message message, ResponseCallback callback, std::chrono::seconds timeout) {
    if (!IsConnected()) return RefuseUnconnected(callback, shared_from_this());

    // Only a peer that waits listens to the tick. The listener keeps it alive, so that its requests time out even
    // after the socket has let go of it.
    if (tickListener == 0) {
        tickListener = LTimer::Instance().OnTick.Add(
            [this, alive = shared_from_this()](std::int64_t tick) { HandleAckDisposalTick(tick); });
    }
    const auto ackId = nextAckId++;
    // The extra tick covers the part of a second already gone: at tick 10, a time-out of 5 expires
    // at tick 16, which is 5 to 6 seconds away.
    acks[ackId] = {std::move(callback), LTimer::CurrentTick + timeout.count() + 1};
    message.AckRequestId = ackId;
    Post(message);
    return ackId;
}

void BasePeer::HandleDataReceived(ByteView frame) {
    // Covers the handlers and reply callbacks too, so what they throw ends here as well.
    try {
        const auto message = MessageHelper::FromBytes(frame, shared_from_this());
        if (!message) return FrameRejected.Raise(*this);
        if (message->AckRequestId) return TriggerAck(*message->AckRequestId, *message);
        HandleMessage(*message);
    } catch (const std::exception& error) {
        Log::Error("Failed parsing an incomming message: {}", error.what());
    }
}

void BasePeer::NotifyDisconnected() {
    // Marked before raising, so a listener that leads back here does not raise it twice.
    if (!std::exchange(hasNotifiedDisconnect, true)) Disconnected.Raise(*this);
}

void BasePeer::TriggerAck(std::int32_t ackId, const IncommingMessage& reply) {
    // Taken out before the call, so each callback runs at most once, and a reply that comes after
    // the time-out finds nothing and is ignored.
    if (const auto ack = acks.extract(ackId)) ack.mapped().callback(reply.Status, reply);
}

void BasePeer::HandleAckDisposalTick(std::int64_t currentTick) {
    // Collected first, as a callback may send a new request and so change `acks` during the walk.
    std::vector<std::int32_t> expired;
    for (const auto& [ackId, ack] : acks) {
        if (ack.expiryTick <= currentTick) expired.push_back(ackId);
    }
    IncommingMessage timeoutMessage(NexaOpCodes::Error, "Time out", shared_from_this());
    timeoutMessage.Status = ResponseStatus::Timeout;
    for (const auto ackId : expired) {
        try {
            TriggerAck(ackId, timeoutMessage);
        } catch (const std::exception& error) {
            Logs::Error(error.what());
        }
    }
    // Checked after the callbacks, as one of them may have made a request that still needs the
    // tick.
    if (acks.empty()) LTimer::Instance().OnTick.Remove(std::exchange(tickListener, 0));
}

}  // namespace Lattice::Networking
