#pragma once

#include <optional>

#include "net/codec.h"

namespace net {

/// The most bytes that a squeezed message may stand for: no more than the largest packet that a peer takes.
constexpr std::size_t kMostUnsqueezedBytes = 256UL * 1024;

/// A run of framed messages as one `Squeezed` message, framed itself: nothing where that would be no smaller, and for
/// a run longer than `kMostUnsqueezedBytes`.
std::optional<Bytes> Squeeze(ByteView messages);
/// The run of messages that the body of a `Squeezed` message stands for. Throws `WireError` for one that would be
/// longer than `kMostUnsqueezedBytes` or empty. Other broken codings give other bytes, which the framing then refuses.
Bytes Unsqueeze(ByteView body);

}  // namespace net
