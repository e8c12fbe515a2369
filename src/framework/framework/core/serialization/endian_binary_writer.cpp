/*
 * Appends strings, raw bytes and length-prefixed blocks to one growing array, which Take moves
 * out.
 */
#include "framework/core/serialization/endian_binary_writer.h"

#include <stdexcept>
#include <utility>

namespace Lattice::Networking {

void EndianBinaryWriter::Write(std::string_view text) {
    // Checked before anything is appended; 32767 is also the most that the signed 16-bit prefix
    // can hold.
    if (text.size() > kMaxStringBytes) throw std::length_error("String is too long to be written like this");
    Write(static_cast<std::int16_t>(text.size()));
    Write(BytesOf(text));
}

void EndianBinaryWriter::Write(ByteView data) { bytes.insert(bytes.end(), data.begin(), data.end()); }

void EndianBinaryWriter::WriteBlock(ByteView data) {
    WriteCount(data.size());
    Write(data);
}

Bytes EndianBinaryWriter::Take() { return std::exchange(bytes, {}); }

}  // namespace Lattice::Networking
