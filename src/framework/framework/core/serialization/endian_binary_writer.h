#pragma once

#include <string_view>

#include "framework/core/serialization/endian_bit_converter.h"

namespace Lattice::Networking {

/// The most UTF-8 bytes that a string inside a packet can have.
constexpr std::size_t kMaxStringBytes = 32767;

/// Appends values to a byte array. Every framework payload is big-endian.
class EndianBinaryWriter {
public:
    explicit EndianBinaryWriter(EndianBitConverter converter = EndianBitConverter::Big) : converter(converter) {}

    template <Scalar T>
    void Write(T value) {
        bytes.resize(bytes.size() + sizeof(T));
        converter.CopyBytes(value, bytes, bytes.size() - sizeof(T));
    }
    /// A 16-bit byte count and the text. Beyond `kMaxStringBytes` it throws `std::length_error` and writes nothing.
    void Write(std::string_view text);
    /// The bytes as they are, without a length.
    void Write(ByteView data);
    void WriteCount(std::size_t count) { Write(static_cast<std::int32_t>(count)); }
    /// A 32-bit length and the bytes.
    void WriteBlock(ByteView data);

    /// What was written; the writer is empty afterwards.
    Bytes Take();

private:
    EndianBitConverter converter;
    Bytes bytes;
};

/// The UTF-8 bytes of a text, viewed in place.
inline ByteView BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace Lattice::Networking
