/*
 * Makes random identifiers and writes them as text or in wire order. The bytes are kept in the
 * order of the text, and only `ToBytes` rearranges them.
 */
#include "framework/core/security/guid.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/core/security/crypto.h"

namespace Lattice::MasterServer {

Guid Guid::NewGuid() {
    Guid guid;
    std::ranges::copy(Crypto::RandomBytes(guid.bytes.size()), guid.bytes.begin());
    // The upper four bits give way to the version: 0xAB becomes 0x4B.
    guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;  // Version 4: random.
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;  // The standard variant.
    return guid;
}

std::string Guid::ToString() const {
    const auto group = [this](int first, int end) {
        return fmt::format("{:02x}", fmt::join(bytes.begin() + first, bytes.begin() + end, ""));
    };
    return fmt::format("{}-{}-{}-{}-{}", group(0, 4), group(4, 6), group(6, 8), group(8, 10), group(10, 16));
}

// 00112233-4455-6677-8899-aabbccddeeff is sent as 33 22 11 00 55 44 77 66, then 88 to ff
// unchanged.
Bytes Guid::ToBytes() const {
    Bytes wire(bytes.begin(), bytes.end());
    std::reverse(wire.begin(), wire.begin() + 4);
    std::swap(wire[4], wire[5]);
    std::swap(wire[6], wire[7]);
    return wire;
}

}  // namespace Lattice::MasterServer
