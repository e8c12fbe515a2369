#pragma once

#include <array>
#include <string>

#include "framework/core/lattice.h"

namespace Lattice::MasterServer {

class Guid {
public:
    /// From the secure random source.
    static Guid NewGuid();

    /// 36 characters: lower-case hexadecimal digits in groups of 8-4-4-4-12.
    std::string ToString() const;
    /// The wire form, with the first three groups little-endian.
    Bytes ToBytes() const;
    auto operator<=>(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> bytes{};
};

}  // namespace Lattice::MasterServer
