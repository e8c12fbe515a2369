/*
 * Finds hosts by UDP broadcast: one peer's `Broadcast` sends a request, and an advertising peer
 * sends its record back to the asker. `OnFrame` drains whichever socket is open and passes
 * datagrams with the right handshake to the derived class's readers. Advertising and searching
 * both begin with `StopDiscovery`, so one object never does both at once.
 */
#include "net/discovery.h"

#include "engine/platform/log.h"
#include "engine/platform/settings.h"

namespace net {
namespace {

// Bounds the work for each socket in a frame; what is left over waits in the system's queue for
// the next one.
constexpr int kMostDatagramsAFrame = 64;
constexpr const char* kThisMachine = "127.0.0.1";

}  // namespace

DiscoveryBase::DiscoveryBase()
    : broadcastPort(Settings::Get("network.discovery_port").Int(1, kHighestPort)),
      broadcastAddress(Settings::Get("network.broadcast_address").Text()) {}

void DiscoveryBase::Advertise() {
    StopDiscovery();
    advertising = DatagramSocket::Open(broadcastPort);
    if (!advertising) Log::Warning("Others cannot find this match: UDP port {} is in use", broadcastPort);
}

void DiscoveryBase::StartDiscovery() {
    StopDiscovery();
    // Any port will do, since a host answers to the address and port that the request came from.
    searching = DatagramSocket::Open(0);
    if (!searching) return Log::Warning("The local network cannot be searched: no UDP port is free");
    Broadcast();
    if (repeatRequests) Every<&DiscoveryBase::Broadcast>(interval, interval);
}

void DiscoveryBase::StopDiscovery() {
    // Must be cancelled along with the socket, because `Broadcast` uses `searching` without a null
    // check.
    Cancel<&DiscoveryBase::Broadcast>();
    advertising.reset();
    searching.reset();
}

void DiscoveryBase::Broadcast() {
    Writer datagram;
    datagram.Write(handshake);
    WriteRequest(datagram);
    // A machine without a network cannot broadcast, but may itself be hosting.
    if (!searching->Send({broadcastAddress, broadcastPort}, datagram.View())) {
        searching->Send({kThisMachine, broadcastPort}, datagram.View());
    }
}

void DiscoveryBase::Answer(const EndPoint& asker, ByteView record) const {
    Writer datagram;
    datagram.Write(handshake);
    datagram.WriteRaw(record);
    if (advertising) advertising->Send(asker, datagram.View());
}

void DiscoveryBase::OnFrame() {
    Drain(advertising, &DiscoveryBase::ReadRequest);
    Drain(searching, &DiscoveryBase::ReadResponse);
}

void DiscoveryBase::Drain(const std::unique_ptr<DatagramSocket>& socket,
                          void (DiscoveryBase::*read)(Reader&, const EndPoint&)) {
    // `socket` refers to the member itself and is tested on each round, because a handler may call
    // `StopDiscovery` and so reset it in the middle of the loop.
    for (int count = 0; socket && count < kMostDatagramsAFrame; ++count) {
        const auto datagram = socket->Receive();
        if (!datagram) return;
        try {
            Reader reader(datagram->bytes);
            if (reader.Read<std::uint64_t>() == handshake) (this->*read)(reader, datagram->sender);
        } catch (const WireError&) {
            // Anyone on the network can send anything to this port; that is not worth a line in the log.
        }
    }
}

}  // namespace net
