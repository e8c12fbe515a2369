#pragma once

#include <string>

#include "framework/core/serialization/endian_bit_converter.h"

namespace Lattice::Networking {

/// Reads values from bytes that outlive it. A length from the wire is checked against the bytes left before anything
/// is allocated; data that ends early throws `std::out_of_range`.
class EndianBinaryReader {
public:
    explicit EndianBinaryReader(ByteView data, EndianBitConverter converter = EndianBitConverter::Big)
        : converter(converter), rest(data) {}

    template <Scalar T>
    T Read() {
        return converter.To<T>(ReadBytesOrThrow(sizeof(T)));
    }
    std::string ReadString();
    /// Up to `count` bytes: fewer when the data ends first.
    ByteView ReadBytes(std::int32_t count);
    ByteView ReadBytesOrThrow(std::int32_t count);
    /// The 32-bit count in front of a collection. A negative one reads as 0.
    std::size_t ReadCount();
    /// A 32-bit length and that many bytes. A length below 1 gives none.
    ByteView ReadBlock();

    std::size_t BytesLeft() const { return rest.size(); }

private:
    void Require(std::size_t count) const;

    EndianBitConverter converter;
    ByteView rest;
};

/// The text that UTF-8 bytes spell. Malformed bytes become "?", so a text never grows on its way through the master.
std::string DecodeText(ByteView bytes);

}  // namespace Lattice::Networking
