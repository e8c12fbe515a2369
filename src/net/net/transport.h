#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/codec.h"

namespace net {

/// Reliable, ordered packets over UDP between a listening peer and those who connect to it.
class Transport {
public:
    /// Names the other end of one connection. Never 0, and never used again.
    using PeerId = int;

    struct Event {
        enum class Kind { Connected, Received, Disconnected };
        Kind kind;
        PeerId peer;
        /// What arrived, in the library's memory, which the event holds.
        ByteView packet;
        /// What the other end said as it connected.
        std::uint32_t hello = 0;
        std::unique_ptr<void, void (*)(void*)> held{nullptr, nullptr};
        /// What the other end said as it left; nothing when it went silent or left without a word.
        std::optional<std::uint32_t> farewell;
    };

    /// Nothing when the port cannot be opened. Port 0 takes any free one.
    static std::unique_ptr<Transport> Listen(int port, int maxPeers);
    /// Nothing when the address is unknown. A host that never answers gives `Disconnected`. The host's `Connected`
    /// carries `hello`.
    static std::unique_ptr<Transport> Connect(const std::string& address, int port, std::uint32_t hello = 0);

    /// Resending and time-outs follow this clock, so that they also work when it is driven by hand.
    static void SetClock(std::chrono::milliseconds now);

    /// The highest farewell that a goodbye carries.
    static constexpr std::uint32_t kMostFarewell = 0x7fffffff;

    /// Closes with a farewell of 0, unless `Close` came first.
    virtual ~Transport() = default;

    virtual std::optional<Event> Poll() = 0;
    virtual void Send(PeerId peer, ByteView packet) = 0;
    virtual void Flush() = 0;
    /// Ends a connection at once, telling the peer `farewell`. No event follows on this side.
    virtual void Drop(PeerId peer, std::uint32_t farewell = 0) = 0;
    /// Tells every peer goodbye with `farewell`, after what was sent to it, and waits a moment for each to hear it.
    /// Nothing more is sent or received.
    virtual void Close(std::uint32_t farewell) = 0;

    virtual int Port() const = 0;
    /// The socket, which has data whenever a datagram has come that `Poll` has not seen.
    virtual int Descriptor() const = 0;
    virtual std::uint64_t BytesReceived() const = 0;
};

}  // namespace net
