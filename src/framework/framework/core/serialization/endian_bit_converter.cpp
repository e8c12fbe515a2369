/*
 * Packs bytes into a 64-bit integer and back with shifts, so the result follows the chosen byte
 * order and not the machine's.
 */
#include "framework/core/serialization/endian_bit_converter.h"

#include <stdexcept>

namespace Lattice::Networking {

constexpr int kBitsPerByte = 8;

std::uint64_t EndianBitConverter::FromBytes(ByteView buffer, std::size_t startIndex, std::size_t bytesToConvert) const {
    // Subtracting after the first test avoids a sum that could wrap around.
    if (startIndex > buffer.size() || bytesToConvert > buffer.size() - startIndex)
        throw std::out_of_range("startIndex");
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytesToConvert; ++i) {
        // Bytes 01 02 give 0x0102 in big-endian order; little-endian starts from the last byte and
        // gives 0x0201.
        value = (value << kBitsPerByte) | buffer[startIndex + (IsLittleEndian() ? bytesToConvert - 1 - i : i)];
    }
    return value;
}

void EndianBitConverter::CopyBytes(std::uint64_t value, std::size_t bytes, std::span<std::uint8_t> buffer,
                                   std::size_t index) const {
    if (index > buffer.size() || bytes > buffer.size() - index)
        throw std::out_of_range("Buffer not big enough for value");
    for (std::size_t i = 0; i < bytes; ++i, value >>= kBitsPerByte) {
        buffer[index + (IsLittleEndian() ? i : bytes - 1 - i)] = static_cast<std::uint8_t>(value);
    }
}

}  // namespace Lattice::Networking
