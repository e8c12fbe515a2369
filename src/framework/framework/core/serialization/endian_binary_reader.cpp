/*
 * Walks over bytes it does not own: `rest` is the unread tail, and a read cuts its front off.
 * Fixed-width values, strings and blocks all end in ReadBytes, which clamps to what is left, so
 * callers that cannot accept a short result go through Require first.
 */
#include "framework/core/serialization/endian_binary_reader.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>
#include <stdexcept>

namespace Lattice::Networking {

void EndianBinaryReader::Require(std::size_t count) const {
    if (count <= rest.size()) return;
    const auto missing = count - rest.size();
    throw std::out_of_range(
        fmt::format("End of stream reached with {} byte{} left to read.", missing, missing == 1 ? "" : "s"));
}

std::string EndianBinaryReader::ReadString() { return DecodeText(ReadBytesOrThrow(Read<std::int16_t>())); }

ByteView EndianBinaryReader::ReadBytes(std::int32_t count) {
    if (count < 0) throw std::out_of_range("count");
    const auto bytes = rest.first(std::min(static_cast<std::size_t>(count), rest.size()));
    rest = rest.subspan(bytes.size());
    return bytes;
}

ByteView EndianBinaryReader::ReadBytesOrThrow(std::int32_t count) {
    // A negative count skips this check and is refused by ReadBytes, so it never turns into a huge
    // unsigned size.
    if (count > 0) Require(static_cast<std::size_t>(count));
    return ReadBytes(count);
}

std::size_t EndianBinaryReader::ReadCount() {
    const auto count = static_cast<std::size_t>(std::max(Read<std::int32_t>(), 0));
    Require(count);  // Every item takes at least one byte.
    return count;
}

ByteView EndianBinaryReader::ReadBlock() { return ReadBytes(static_cast<std::int32_t>(ReadCount())); }

std::string DecodeText(ByteView bytes) {
    std::string text(bytes.begin(), bytes.end());
    for (std::size_t at = 0; at < bytes.size();) {
        utf8proc_int32_t codePoint = 0;
        const auto width = utf8proc_iterate(&bytes[at], static_cast<utf8proc_ssize_t>(bytes.size() - at), &codePoint);
        if (width > 0) {
            at += static_cast<std::size_t>(width);
        } else {
            // One bad byte is replaced and decoding resumes at the next: 41 FF 42 becomes "A?B",
            // still 3 bytes.
            text[at++] = '?';
        }
    }
    return text;
}

}  // namespace Lattice::Networking
