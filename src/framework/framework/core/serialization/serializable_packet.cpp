/*
 * Wraps a string dictionary in a byte length and puts a one-byte count before a float array.
 */
#include "framework/core/serialization/serializable_packet.h"

#include <limits>
#include <stdexcept>

namespace Lattice::Networking {

void WriteDictionary(EndianBinaryWriter& writer, const StringDictionary* dictionary) {
    writer.WriteBlock(dictionary ? ToBytes(*dictionary) : Bytes{});
}

StringDictionary ReadDictionary(EndianBinaryReader& reader) {
    const auto block = reader.ReadBlock();
    // Length 0 stands for a null dictionary. Parsing it would throw, as even an empty dictionary
    // has a 4-byte count.
    return block.empty() ? StringDictionary{} : FromBytes<StringDictionary>(block);
}

void WriteSmallArray(std::span<const float> values, EndianBinaryWriter& writer) {
    // Without this, 256 values would be written with a count of 0.
    if (values.size() > std::numeric_limits<std::uint8_t>::max())
        throw std::length_error("A small array holds 255 values");
    writer.Write(static_cast<std::uint8_t>(values.size()));
    for (const float value : values) writer.Write(value);
}

std::optional<std::vector<float>> ReadSmallArray(EndianBinaryReader& reader) {
    // The count byte limits this allocation to 255 floats.
    std::vector<float> values(reader.Read<std::uint8_t>());
    if (values.empty()) return std::nullopt;
    for (float& value : values) value = reader.Read<float>();
    return values;
}

}  // namespace Lattice::Networking
