#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "net/codec.h"

namespace net {

/// A packet is a run of messages, each its kind, its compact length and its body. Object ids are compact too.
enum class MessageKind : std::uint8_t {
    Spawn = 1,  ///< id, whether it is the receiver's player object, origin, position, rotation, full state
    Change,     ///< id, changes
    Destroy,    ///< id
    Call,       ///< id, call id, arguments; in the compact framing as a `CallBook` writes it
    Command,    ///< id, call id, arguments
    Custom,     ///< message id, fields
    Changes,    ///< the host's frame modulo 256; then for each object in the order of ids: the compact step from the id
                ///< before, the length of its changes, its changes
    Squeezed,   ///< from a host only: a run of messages, squeezed
    PacesForgotten,  ///< from a host only, as a newcomer comes in: each field's next change is told from its value
                     ///< alone
};

/// The messages for one peer, gathered into as few packets as will do.
class Outbox {
public:
    Outbox() = default;
    /// One that squeezes each run of messages that it is given one by one, where that is smaller.
    explicit Outbox(bool squeezes) : squeezes(squeezes) {}

    void Add(MessageKind kind, ByteView body);
    /// A message framed already, squeezed or not, which goes as it is: for one that many peers are sent alike.
    void AddFramed(ByteView message);
    std::vector<Bytes> Take();

private:
    /// Puts the run of messages given one by one into the open packet, squeezed where that is smaller.
    void Seal();
    /// Ends the open packet.
    void Close();

    bool squeezes = false;
    std::vector<Bytes> full;
    Writer open;
    Writer run;
};

/// A message as a packet carries it.
Bytes Framed(MessageKind kind, ByteView body);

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

/// The calls that a host has sent one client in the compact framing, kept alike on both ends. A call is named by its
/// id the first time, and after that by the number that this gave it; its arguments go as the bytes in which they
/// differ from the last ones of the same call and length, which leaves a zero for each byte that is the same. A call
/// whose arguments come in a few lengths, such as one with a name among them, has the last of each.
class CallBook {
public:
    /// The body of a `Call`: the receiver's id; the call's number, or 0 and its id; the arguments.
    Bytes Encode(std::uint32_t receiver, const RemoteCall& call, ByteView arguments);
    /// The same, written after what `body` holds: for a host that writes one call for many clients.
    void Encode(std::uint32_t receiver, const RemoteCall& call, ByteView arguments, Writer& body);
    /// Reads what follows the receiver's id into `arguments` as they were sent, whether the receiver is there or not,
    /// so that the book stays in step. Null for a call that this program does not know. Throws for a number never
    /// given.
    const RemoteCall* Decode(Reader& body, Bytes& arguments);

private:
    /// The last arguments of a call in each of a few lengths, where a new length takes the place of the one that came
    /// first. A few kilobytes at most in all.
    class Lasts {
    public:
        /// Those as long as `arguments`, or nothing.
        Bytes* Like(ByteView arguments);
        void Remember(Bytes* like, ByteView arguments);

    private:
        static constexpr std::size_t kLengths = 4;
        std::array<Bytes, kLengths> lasts;
        std::size_t next = 0;
    };
    struct Entry {
        std::uint32_t number = 0;
        const RemoteCall* call = nullptr;
        Lasts lasts;
    };

    std::unordered_map<std::uint32_t, Entry> sent;
    std::vector<Entry> received;
};

/// The body of a `Call` or `Command`.
Bytes EncodeCall(const Identity& receiver, const RemoteCall& call, ByteView arguments);
/// The same, written after what `body` holds.
void EncodeCall(const Identity& receiver, const RemoteCall& call, ByteView arguments, Writer& body);
/// Reads a call's id; throws for one that this program does not know.
const RemoteCall& ReadCall(Reader& body);

}  // namespace net
