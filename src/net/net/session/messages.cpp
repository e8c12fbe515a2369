/*
 * Packs messages into packets, splits packets into messages again, and shortens repeated calls.
 * `Outbox` collects single messages in `run`, moves them through `Seal` into `open`, and moves
 * that through `Close` into `full`, from which `Take` hands them over. `ForEachMessage` is the
 * reverse and reports unreadable messages to `Complaints`. `CallBook` keeps matching state at both
 * ends, so every `Encode` for a client needs one `Decode` there, in the same order.
 */
#include "net/session/messages.h"

#include <algorithm>
#include <cstring>

#include "engine/platform/log.h"
#include "net/identity.h"
#include "net/squeeze.h"

namespace net {
namespace {

// A packet is closed once it reaches this size. It is no upper bound, as a message is not split
// and may carry the packet past it.
constexpr std::size_t kFullPacketBytes = 16UL * 1024;
constexpr int kMostComplaints = 10;
/// What a host may make a client remember: more calls than any program has, and the arguments of the usual ones.
constexpr std::size_t kMostCalls = 4096;
// Counts for one call over all its remembered lengths together.
constexpr std::size_t kMostRememberedBytes = 4096;

/// Leaves in `into` the bits in which it differs from `other`, which is as long: a word at a time, for speed.
void Differ(std::span<std::uint8_t> into, ByteView other) {
    // For 11 bytes the first loop takes bytes 0 to 7 as one word and the second takes 8, 9 and 10.
    // Copying through `memcpy` keeps the word access free of alignment rules.
    std::size_t i = 0;
    for (std::uint64_t word = 0, otherWord = 0; i + sizeof word <= into.size(); i += sizeof word) {
        std::memcpy(&word, &into[i], sizeof word);
        std::memcpy(&otherWord, &other[i], sizeof word);
        word ^= otherWord;
        std::memcpy(&into[i], &word, sizeof word);
    }
    for (; i < into.size(); ++i) into[i] ^= other[i];
}

}  // namespace

// Empty arguments match a slot that is unused or cleared, which does no harm as there are no bytes
// to differ.
Bytes* CallBook::Lasts::Like(ByteView arguments) {
    const auto found = std::ranges::find(lasts, arguments.size(), &Bytes::size);
    return found == lasts.end() ? nullptr : &*found;
}

// Without a match the slots are taken in turn, 0, 1, 2, 3 and then 0 again. Both ends must make
// the same choices here, so any change to this rule has to reach host and client alike.
void CallBook::Lasts::Remember(Bytes* like, ByteView arguments) {
    Bytes* kept = like;
    if (kept == nullptr) {
        kept = &lasts.at(next);
        next = (next + 1) % kLengths;
    }
    // With 3000 bytes in the other slots, arguments of 1200 would make 4200, over the limit of
    // 4096, so the slot is cleared. It cannot keep its old bytes: in `Encode`, `Differ` has
    // already overwritten them with the differences.
    std::size_t others = 0;
    for (const Bytes& last : lasts) others += &last == kept ? 0 : last.size();
    if (others + arguments.size() <= kMostRememberedBytes) {
        kept->assign(arguments.begin(), arguments.end());
    } else {
        kept->clear();
    }
}

void Outbox::Add(MessageKind kind, ByteView body) {
    run.Write(static_cast<std::uint8_t>(kind));
    run.WriteCompact(static_cast<std::uint32_t>(body.size()));
    run.WriteRaw(body);
    // Sizes are taken before squeezing, so a squeezed packet may close well below the limit.
    if (open.View().size() + run.View().size() >= kFullPacketBytes) Close();
}

void Outbox::AddFramed(ByteView message) {
    // Messages added earlier have to come before this one, so the waiting run is moved first.
    Seal();
    open.WriteRaw(message);
    if (open.View().size() >= kFullPacketBytes) Close();
}

std::vector<Bytes> Outbox::Take() {
    // Without this test, a peer with nothing waiting would be sent an empty packet.
    if (!open.View().empty() || !run.View().empty()) Close();
    return std::exchange(full, {});
}

void Outbox::Seal() {
    if (run.View().empty()) return;
    const std::optional<Bytes> squeezed = squeezes ? Squeeze(run.View()) : std::nullopt;
    open.WriteRaw(squeezed ? ByteView(*squeezed) : run.View());
    run.Clear();
}

void Outbox::Close() {
    Seal();
    // The open packet keeps its memory for the next one.
    full.emplace_back(open.View().begin(), open.View().end());
    open.Clear();
}

Bytes Framed(MessageKind kind, ByteView body) {
    // The kind, and the longest compact length of a message that a packet can hold.
    constexpr std::size_t kMostFramingBytes = 1 + 5;
    Writer message;
    message.Reserve(body.size() + kMostFramingBytes);
    message.Write(static_cast<std::uint8_t>(kind));
    message.WriteCompact(static_cast<std::uint32_t>(body.size()));
    message.WriteRaw(body);
    return message.Take();
}

bool Complaints::MayLog() {
    // `count` is not reset, and both kinds of complaint draw on it, so a peer gets ten lines in
    // all.
    if (count >= kMostComplaints) return false;
    ++count;
    return true;
}

void Complaints::Dropped(std::string_view reason) {
    if (MayLog()) Log::Warning("A message from another peer was dropped: {}", reason);
}

void Complaints::Misdirected(MessageKind kind, Reader& body) {
    body.ReadCompact();
    // An unknown call throws here, and `ForEachMessage` then reports it through `Dropped`.
    const RemoteCall& call = ReadCall(body);
    if (!MayLog()) return;
    if (kind == MessageKind::Command) {
        Log::Error("Command {} called on client.", call.name);
    } else {
        Log::Error("{} {} called on server.", call.direction == Direction::ToOne ? "TargetRPC" : "RPC", call.name);
    }
}

void ForEachMessage(ByteView packet, Complaints& complaints, const std::function<bool(MessageKind, Reader&)>& handle) {
    for (Reader messages(packet); !messages.AtEnd();) {
        bool framed = false;
        try {
            const auto kind = static_cast<MessageKind>(messages.Read<std::uint8_t>());
            // The body gets a reader of its own, so the next message starts in the right place
            // however much of this one `handle` reads.
            Reader body(messages.ReadRaw(messages.ReadCompact()));
            framed = true;
            if (!handle(kind, body)) return;
        } catch (const WireError& fault) {
            complaints.Dropped(fault.what());
            // Before `framed` is set, the failure lies in the kind or length, and where the next
            // message begins is unknown.
            if (!framed) return;
        } catch (...) {
            Log::CurrentException("a message from another peer");
        }
    }
}

Bytes CallBook::Encode(std::uint32_t receiver, const RemoteCall& call, ByteView arguments) {
    // The receiver's compact id, and the call's number or a 0 and its id.
    constexpr std::size_t kMostHeadBytes = 5 + 1 + 4;
    Writer body;
    body.Reserve(kMostHeadBytes + arguments.size());
    Encode(receiver, call, arguments, body);
    return body.Take();
}

void CallBook::Encode(std::uint32_t receiver, const RemoteCall& call, ByteView arguments, Writer& body) {
    body.WriteCompact(receiver);
    // Numbers start at 1, since 0 announces a new id. The number itself is not sent with the id:
    // `Decode` appends to `received` in the same order, so number 3 is `received[2]`.
    const auto number = static_cast<std::uint32_t>(sent.size() + 1);
    auto [found, fresh] = sent.try_emplace(call.id, Entry{.number = number});
    Entry& entry = found->second;
    if (fresh) {
        body.WriteCompact(0);
        body.Write(call.id);
    } else {
        body.WriteCompact(entry.number);
    }
    Bytes* last = entry.lasts.Like(arguments);
    if (last != nullptr) {
        // If the last arguments were 10, 20, 30 and these are 10, 25, 30, then 0, 13, 0 is sent.
        // The remembered copy serves as the buffer, and `Remember` puts the real arguments back.
        Differ(*last, arguments);
        body.WriteRaw(*last);
    } else {
        body.WriteRaw(arguments);
    }
    entry.lasts.Remember(last, arguments);
}

const RemoteCall* CallBook::Decode(Reader& body, Bytes& arguments) {
    const std::uint32_t number = body.ReadCompact();
    Entry* entry = nullptr;
    if (number == 0) {
        if (received.size() >= kMostCalls) throw WireError("the host names too many calls");
        const auto id = body.Read<std::uint32_t>();
        // An entry is added even for an unknown call, or the numbers of later calls would shift.
        entry = &received.emplace_back(Entry{.call = FindRemoteCall(id)});
    } else if (number <= received.size()) {
        entry = &received[number - 1];
    } else {
        throw WireError("the call's number was never given");
    }
    const ByteView rest = body.ReadRaw(body.Rest().size());
    arguments.assign(rest.begin(), rest.end());
    Bytes* last = entry->lasts.Like(arguments);
    // The same operation undoes the difference: 13 against the remembered 20 gives 25 again. What
    // is remembered next is the restored bytes, not those that arrived.
    if (last != nullptr) Differ(arguments, *last);
    entry->lasts.Remember(last, arguments);
    return entry->call;
}

Bytes EncodeCall(const Identity& receiver, const RemoteCall& call, ByteView arguments) {
    Writer body;
    EncodeCall(receiver, call, arguments, body);
    return body.Take();
}

void EncodeCall(const Identity& receiver, const RemoteCall& call, ByteView arguments, Writer& body) {
    body.WriteCompact(receiver.id);
    body.Write(call.id);
    body.WriteRaw(arguments);
}

const RemoteCall& ReadCall(Reader& body) {
    const RemoteCall* call = FindRemoteCall(body.Read<std::uint32_t>());
    if (call == nullptr) throw WireError("the call is unknown");
    return *call;
}

}  // namespace net
