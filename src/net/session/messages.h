#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "net/codec.h"

namespace net {

/// A packet is a run of messages, each its kind, its compact length and its body. Object ids are compact too.
enum class MessageKind : std::uint8_t {
    Spawn = 1,  ///< id, whether it is the receiver's player object, origin, position, rotation, full state
    Change,     ///< id, changes
    Destroy,    ///< id
    Call,       ///< id, call id, arguments
    Command,    ///< id, call id, arguments
    Custom,     ///< message id, fields
    Changes,  ///< for each object in the order of ids: the compact step from the id before, the length of its changes,
              ///< its changes
};

/// The messages for one peer, gathered into as few packets as will do.
class Outbox {
public:
    void Add(MessageKind kind, ByteView body);
    std::vector<Bytes> Take();

private:
    std::vector<Bytes> full;
    Writer open;
};

/// Logs what one peer has sent wrong, but not so often that the peer could fill the log.
class Complaints {
public:
    void Dropped(std::string_view reason);
    /// A call that arrived at the wrong end.
    void Misdirected(MessageKind kind, Reader& body);

private:
    bool MayLog();

    int count = 0;
};

/// Hands each message of a packet to `handle`, until that returns false. A message that `handle` cannot read is
/// dropped and the next one follows; where the framing itself is broken, so is the rest of the packet.
void ForEachMessage(ByteView packet, Complaints& complaints, const std::function<bool(MessageKind, Reader&)>& handle);

class Identity;
struct RemoteCall;

/// The body of a `Call` or `Command`.
Bytes EncodeCall(const Identity& receiver, const RemoteCall& call, ByteView arguments);
/// Reads a call's id; throws for one that this program does not know.
const RemoteCall& ReadCall(Reader& body);

}  // namespace net
