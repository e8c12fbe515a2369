#include "net/squeeze.h"

#include <enet/enet.h>

#include <algorithm>
#include <array>
#include <memory>

#include "net/session/messages.h"

namespace net {
namespace {

/// The coder keeps no state from one run to the next, but building it takes an allocation.
void* Coder() {
    thread_local const std::unique_ptr<void, decltype(&enet_range_coder_destroy)> coder(enet_range_coder_create(),
                                                                                        &enet_range_coder_destroy);
    return coder.get();
}

/// Squeezing depends on nothing but the run. A frame's calls to all make the same run for most clients, so the codings
/// of the latest few runs that are not long are kept.
struct Kept {
    Bytes run;
    std::optional<Bytes> squeezed;
};
constexpr std::size_t kKeptRuns = 8, kLongestKeptRun = 4096;

std::optional<Bytes> Code(ByteView messages) {
    thread_local Bytes coded;
    // A coding as long as the run is of no use, and the coder stops where its room ends.
    coded.resize(messages.size());
    // The coder only reads through the buffer.
    ENetBuffer buffer{.data = const_cast<std::uint8_t*>(messages.data()), .dataLength = messages.size()};
    const std::size_t size =
        enet_range_coder_compress(Coder(), &buffer, 1, messages.size(), coded.data(), coded.size());
    if (size == 0) return std::nullopt;
    Bytes framed = Framed(MessageKind::Squeezed, ByteView(coded).first(size));
    if (framed.size() >= messages.size()) return std::nullopt;
    return framed;
}

}  // namespace

std::optional<Bytes> Squeeze(ByteView messages) {
    if (messages.empty() || messages.size() > kMostUnsqueezedBytes) return std::nullopt;
    if (messages.size() > kLongestKeptRun) return Code(messages);
    thread_local std::array<Kept, kKeptRuns> kept;
    thread_local std::size_t oldest = 0;
    const auto same =
        std::ranges::find_if(kept, [&](const Kept& run) { return std::ranges::equal(run.run, messages); });
    if (same != kept.end()) return same->squeezed;
    Kept& newest = kept[std::exchange(oldest, (oldest + 1) % kKeptRuns)];
    newest.run.assign(messages.begin(), messages.end());
    newest.squeezed = Code(messages);
    return newest.squeezed;
}

Bytes Unsqueeze(ByteView body) {
    // The coding ends itself. The decoder stops, and says 0, where the room for its output ends.
    thread_local Bytes room(kMostUnsqueezedBytes);
    const std::size_t size = enet_range_coder_decompress(Coder(), body.data(), body.size(), room.data(), room.size());
    if (size == 0) throw WireError("a squeezed message is broken, or too long");
    return {room.begin(), room.begin() + static_cast<std::ptrdiff_t>(size)};
}

}  // namespace net
