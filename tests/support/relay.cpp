/*
 * Carries datagrams between one client and the host through two sockets, losing some by chance and
 * queueing the rest until they are due. Each frame collects from both sides before it releases, so
 * without a delay a datagram goes on in the frame that picked it up.
 */
#include "support/relay.h"

#include "engine/scene/event.h"
#include "engine/scene/frame_loop.h"

Relay::Relay(int hostPort, Conditions conditions) : conditions(conditions), host{"127.0.0.1", hostPort} {
    FrameLoop::EveryFrame(Phase::Input, WhileAlive(*this, [this] { Forward(); }));
}

void Relay::Forward() {
    // Without new datagrams the last known address stays, and the host's answers go there.
    client = Collect(*towardsClient, up).value_or(client);
    Collect(*towardsHost, down);
    Release(up, *towardsHost, host);
    Release(down, *towardsClient, client);
}

std::optional<net::EndPoint> Relay::Collect(const net::DatagramSocket& from, Lane& lane) {
    std::optional<net::EndPoint> sender;
    while (auto datagram = from.Receive()) {
        sender = datagram->sender;
        if (chance.Value() < conditions.loss) continue;
        const auto due = Clock::RealTime() + std::chrono::round<std::chrono::microseconds>(conditions.delay);
        lane.push_back({due, std::move(datagram->bytes)});
    }
    return sender;
}

void Relay::Release(Lane& lane, const net::DatagramSocket& through, const net::EndPoint& target) {
    // Stops at the first one not yet due, so order is kept even if the delay is lowered meanwhile.
    for (; !lane.empty() && lane.front().due <= Clock::RealTime(); lane.pop_front()) {
        through.Send(target, lane.front().bytes);
    }
}
