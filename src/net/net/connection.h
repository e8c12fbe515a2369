#pragma once

#include <cstdint>

namespace net {

/// The server's handle on one client, its own local one included. It may be kept after the client has gone.
class Connection {
public:
    static constexpr int kNone = -1;
    static constexpr int kLocal = 0;

    Connection() = default;
    explicit Connection(int id) : id(id) {}

    /// Never given to another client.
    int Id() const { return id; }
    bool IsLocal() const { return id == kLocal; }
    /// False once the client has left or been told to.
    bool IsOpen() const;
    /// Nothing more is taken from the client, and it is dropped at the end of the frame, told `farewell`.
    void Disconnect(std::uint32_t farewell = 0) const;

    explicit operator bool() const { return id != kNone; }
    bool operator==(const Connection&) const = default;

private:
    int id = kNone;
};

}  // namespace net
