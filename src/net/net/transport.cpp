#include "net/transport.h"

#include <enet/enet.h>
#include <fcntl.h>

#include <algorithm>
#include <map>

#include "net/datagram_socket.h"

namespace net {
namespace {

using namespace std::chrono_literals;

constexpr std::uint8_t kChannel = 0;
constexpr std::size_t kChannels = 1;
/// A peer that has acknowledged nothing for this long is given up.
constexpr std::chrono::milliseconds kLongestSilence = 10s;
/// How long the library goes on resending: longer than that, and than any caller waits for a first answer.
constexpr std::chrono::milliseconds kPatience = 40s;
/// How long a closing peer waits for the others to hear its goodbye, at most.
constexpr std::chrono::milliseconds kGoodbyeWait = 500ms;
/// Set in the library's word that goes with a disconnection when the peer said goodbye, next to its farewell.
constexpr enet_uint32 kSaidGoodbye = 0x80000000;
/// What one peer can make the other hold in memory.
constexpr std::size_t kMaxPacketBytes = 256UL * 1024;
constexpr std::size_t kMaxWaitingBytes = 4UL * 1024 * 1024;

using Host = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;
using Packet = std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)>;

/// No datagram is squeezed as a whole on its way out, only on its way in. A host squeezes what it sends itself, where
/// one squeezing serves many peers (see `Outbox`). What a client sends is small, and squeezing it would save it little
/// while the host decoded every datagram of every client; a datagram that comes squeezed is still read.
Host OpenHost(const ENetAddress* address, int maxPeers) {
    [[maybe_unused]] static const int initialized = enet_initialize();
    Host host(enet_host_create(address, static_cast<std::size_t>(maxPeers), kChannels, 0, 0), &enet_host_destroy);
    if (host) {
        // The library only squeezes when it has a coder for that, and only unsqueezes when it has one for that.
        const ENetCompressor receiving{.context = enet_range_coder_create(),
                                       .compress = nullptr,
                                       .decompress = &enet_range_coder_decompress,
                                       .destroy = &enet_range_coder_destroy};
        if (receiving.context != nullptr) enet_host_compress(host.get(), &receiving);
        host->maximumPacketSize = kMaxPacketBytes;
        host->maximumWaitingData = kMaxWaitingBytes;
        fcntl(host->socket, F_SETFD, FD_CLOEXEC);
    }
    return host;
}

std::chrono::milliseconds clockReading{};

/// The library's own clock runs on between two calls, so it is put right before each.
void SyncClock() {
    // It takes a time of 0 for "never".
    enet_time_set(static_cast<enet_uint32>(clockReading.count()) + 1);
}

void SetPatience(ENetPeer* peer) {
    const auto patience = static_cast<enet_uint32>(kPatience.count());
    enet_peer_timeout(peer, 0, patience, patience);
}

bool IsPort(int port) { return port >= 0 && port <= kHighestPort; }

enet_uint32 Goodbye(std::uint32_t farewell) { return kSaidGoodbye | std::min(farewell, Transport::kMostFarewell); }

std::optional<std::uint32_t> FarewellOf(enet_uint32 word) {
    if ((word & kSaidGoodbye) == 0) return std::nullopt;
    return word & Transport::kMostFarewell;
}

void DestroyPacket(void* packet) { enet_packet_destroy(static_cast<ENetPacket*>(packet)); }

class EnetTransport final : public Transport {
public:
    explicit EnetTransport(Host opened) : host(std::move(opened)) {}

    ~EnetTransport() override {
        if (closed) return;
        Flush();
        for (const auto& [id, peer] : peers) enet_peer_disconnect_now(peer, Goodbye(0));
    }

    std::optional<Event> Poll() override {
        SyncClock();
        ENetEvent event;
        if (enet_host_service(host.get(), &event, 0) <= 0) return DropASilentPeer();
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            SetPatience(event.peer);
            event.peer->lastReceiveTime = host->serviceTime;
            peers[++lastId] = event.peer;
            return Event{Event::Kind::Connected, lastId, {}, event.data};
        }
        const PeerId id = IdOf(event.peer);
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // Handed on as it is, rather than copied: a host takes in a datagram or two from each client in a frame.
            const ByteView bytes(event.packet->data, event.packet->dataLength);
            return Event{Event::Kind::Received, id, bytes, 0, {event.packet, &DestroyPacket}};
        }
        peers.erase(id);
        return Event{.kind = Event::Kind::Disconnected, .peer = id, .farewell = FarewellOf(event.data)};
    }

    void Send(PeerId peer, ByteView bytes) override {
        const auto found = peers.find(peer);
        if (found == peers.end()) return;
        Packet packet(enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE), &enet_packet_destroy);
        // A packet that was queued belongs to the library.
        if (packet && enet_peer_send(found->second, kChannel, packet.get()) == 0) {
            std::ignore = packet.release();
        }
    }

    void Flush() override {
        SyncClock();
        enet_host_flush(host.get());
    }

    void Drop(PeerId peer, std::uint32_t farewell) override {
        if (auto entry = peers.extract(peer)) enet_peer_disconnect_now(entry.mapped(), Goodbye(farewell));
    }

    void Close(std::uint32_t farewell) override {
        if (std::exchange(closed, true)) return;
        Flush();
        // A peer hears the goodbye once it has all that went before, and acknowledges it, as it would any packet.
        for (const auto& [id, peer] : peers) enet_peer_disconnect_later(peer, Goodbye(farewell));
        const auto waiting = [this] {
            return std::ranges::any_of(
                peers, [](const auto& entry) { return entry.second->state != ENET_PEER_STATE_DISCONNECTED; });
        };
        // On the library's own clock, which runs on in real time from the last setting.
        const auto until = std::chrono::steady_clock::now() + kGoodbyeWait;
        while (waiting() && std::chrono::steady_clock::now() < until) {
            ENetEvent event;
            if (enet_host_service(host.get(), &event, 1) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
                enet_packet_destroy(event.packet);
            }
        }
        // Those that did not answer in time are told once more, without waiting.
        for (const auto& [id, peer] : peers) {
            if (peer->state != ENET_PEER_STATE_DISCONNECTED) enet_peer_disconnect_now(peer, Goodbye(farewell));
        }
        peers.clear();
    }

    int Port() const override { return host->address.port; }
    int Descriptor() const override { return host->socket; }
    std::uint64_t BytesReceived() const override { return host->totalReceivedData; }

private:
    /// The library looks at its time-outs only when it resends, which it does ever more rarely.
    std::optional<Event> DropASilentPeer() {
        for (const auto& [id, peer] : peers) {
            const auto silence = static_cast<std::int32_t>(host->serviceTime - peer->lastReceiveTime);
            if (silence < kLongestSilence.count()) continue;
            // Dropping it erases the entry that `id` is part of.
            const PeerId lost = id;
            Drop(lost, 0);
            return Event{Event::Kind::Disconnected, lost, {}};
        }
        return std::nullopt;
    }

    PeerId IdOf(const ENetPeer* wanted) const {
        for (const auto& [id, peer] : peers) {
            if (peer == wanted) return id;
        }
        return 0;
    }

    Host host;
    std::map<PeerId, ENetPeer*> peers;
    bool closed = false;
    static inline PeerId lastId = 0;
};

}  // namespace

std::unique_ptr<Transport> Transport::Listen(int port, int maxPeers) {
    if (!IsPort(port)) return nullptr;
    const ENetAddress address{ENET_HOST_ANY, static_cast<enet_uint16>(port)};
    Host host = OpenHost(&address, maxPeers);
    return host ? std::make_unique<EnetTransport>(std::move(host)) : nullptr;
}

std::unique_ptr<Transport> Transport::Connect(const std::string& address, int port, std::uint32_t hello) {
    Host host = OpenHost(nullptr, 1);
    ENetAddress target{ENET_HOST_ANY, static_cast<enet_uint16>(port)};
    if (!host || !IsPort(port) || enet_address_set_host(&target, address.c_str()) != 0) {
        return nullptr;
    }
    ENetPeer* peer = enet_host_connect(host.get(), &target, kChannels, hello);
    if (peer == nullptr) return nullptr;
    SetPatience(peer);
    return std::make_unique<EnetTransport>(std::move(host));
}

void Transport::SetClock(std::chrono::milliseconds now) { clockReading = now; }

}  // namespace net
