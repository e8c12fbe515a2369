#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>

#include "engine/math/random.h"
#include "engine/scene/clock.h"
#include "engine/scene/ref.h"
#include "net/datagram_socket.h"

/// A bad network between one client and a host: connect the client to `Port()`. It works with the test's frames.
class Relay : public Trackable {
public:
    struct Conditions {
        Seconds delay{};  ///< In each direction.
        float loss = 0;   ///< The share of datagrams that vanish.
    };

    Relay(int hostPort, Conditions conditions);

    int Port() const { return towardsClient->Port(); }

    Conditions conditions;

private:
    struct InFlight {
        std::chrono::microseconds due;
        net::Bytes bytes;
    };
    using Lane = std::deque<InFlight>;

    void Forward();
    /// Returns the last sender.
    std::optional<net::EndPoint> Collect(const net::DatagramSocket& from, Lane& lane);
    static void Release(Lane& lane, const net::DatagramSocket& through, const net::EndPoint& target);

    std::unique_ptr<net::DatagramSocket> towardsClient = net::DatagramSocket::Open(0);
    std::unique_ptr<net::DatagramSocket> towardsHost = net::DatagramSocket::Open(0);
    net::EndPoint host;
    net::EndPoint client;
    Lane up;
    Lane down;
    RandomSource chance{1};
};
