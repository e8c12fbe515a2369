#pragma once

#include "framework/core/transport/peer.h"

namespace Lattice::Networking {

/// Accepts framework connections. Each peer is reported in the order connected, every message, disconnected, and is
/// released afterwards.
class IServerSocket : public Trackable {
public:
    virtual ~IServerSocket() = default;

    /// Throws when the port cannot be opened.
    virtual void Listen(int port) = 0;
    /// Stops listening and disconnects every peer.
    virtual void Stop() = 0;
    /// The number of open connections.
    virtual int GetServiceAmount() const = 0;

    Event<IPeer&> Connected;
    /// Before the peer's own `Disconnected` listeners.
    Event<IPeer&> Disconnected;
};

}  // namespace Lattice::Networking
