#pragma once

#include <functional>
#include <optional>
#include <tuple>

#include "framework/core/serialization/dictionary.h"
#include "framework/core/serialization/endian_binary_reader.h"
#include "framework/core/serialization/endian_binary_writer.h"

// The byte forms of packets and collections.
//
//   scalar             its width, big-endian
//   std::string        16-bit byte count, UTF-8
//   std::vector<T>     32-bit count, the items (so `Bytes` is a length and the bytes)
//   Dictionary<K, V>   32-bit count, key and value of each entry
//   packet             its fields back to back; a string dictionary among them is preceded by its byte length

namespace Lattice::Networking {

/// A record that declares its wire order once: `auto Fields() { return std::tie(a, b); }`.
template <class T>
concept FieldPacket = requires(T& packet) {
    packet.Fields();
};

/// A record that writes and reads itself.
template <class T>
concept CustomPacket = requires(T& packet, EndianBinaryWriter& writer, EndianBinaryReader& reader) {
    packet.ToBinaryWriter(writer);
    packet.FromBinaryReader(reader);
};

template <class T>
concept SerializablePacket = FieldPacket<T> || CustomPacket<T>;

/// A string dictionary as a packet's field: byte length, then the dictionary. Null is written as length 0.
void WriteDictionary(EndianBinaryWriter& writer, const StringDictionary* dictionary);
StringDictionary ReadDictionary(EndianBinaryReader& reader);

// Part of the framework's interface for its callers; nothing in this program calls these two.
/// A count byte and at most 255 floats. An empty array reads back as nothing.
void WriteSmallArray(std::span<const float> values, EndianBinaryWriter& writer);
std::optional<std::vector<float>> ReadSmallArray(EndianBinaryReader& reader);

template <class T>
void Write(EndianBinaryWriter& writer, const T& value);
/// Lists are appended to and dictionaries merged into; a packet's fields are replaced.
template <class T>
void Read(EndianBinaryReader& reader, T& value);

template <class T>
void WriteField(EndianBinaryWriter& writer, const T& field) {
    if constexpr (std::is_same_v<T, OptionalDictionary>) {
        WriteDictionary(writer, field.empty() ? nullptr : &field);
    } else if constexpr (std::is_same_v<T, StringDictionary>) {
        WriteDictionary(writer, &field);
    } else {
        Write(writer, field);
    }
}

template <class T>
void ReadField(EndianBinaryReader& reader, T& field) {
    if constexpr (std::is_base_of_v<StringDictionary, T>) {
        field = ReadDictionary(reader);
    } else {
        field = T{};
        Read(reader, field);
    }
}

template <class T>
void Write(EndianBinaryWriter& writer, const T& value) {
    if constexpr (Scalar<T> || std::is_same_v<T, std::string>) {
        writer.Write(value);
    } else if constexpr (CustomPacket<T>) {
        value.ToBinaryWriter(writer);
    } else if constexpr (FieldPacket<T>) {
        // One `Fields` serves both directions; nothing is changed through it here.
        std::apply([&](const auto&... fields) { (WriteField(writer, fields), ...); }, const_cast<T&>(value).Fields());
    } else if constexpr (requires { value.second; }) {
        Write(writer, value.first);
        Write(writer, value.second);
    } else {
        writer.WriteCount(value.size());
        for (const auto& item : value) Write(writer, item);
    }
}

template <class T>
void Read(EndianBinaryReader& reader, T& value) {
    if constexpr (Scalar<T>) {
        value = reader.Read<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = reader.ReadString();
    } else if constexpr (CustomPacket<T>) {
        value.FromBinaryReader(reader);
    } else if constexpr (FieldPacket<T>) {
        std::apply([&](auto&... fields) { (ReadField(reader, fields), ...); }, value.Fields());
    } else if constexpr (requires { typename T::Entry; }) {
        for (auto left = reader.ReadCount(); left > 0; --left) {
            typename T::Entry entry;
            Read(reader, entry.first);
            Read(reader, entry.second);
            value[entry.first] = std::move(entry.second);
        }
    } else {
        for (auto left = reader.ReadCount(); left > 0; --left) Read(reader, value.emplace_back());
    }
}

template <class T>
Bytes ToBytes(const T& value) {
    EndianBinaryWriter writer;
    Write(writer, value);
    return writer.Take();
}

/// Reads into `value` and returns it. Bytes after what it needs are ignored.
template <class T>
T FromBytes(ByteView data, T value = {}) {
    EndianBinaryReader reader(data);
    Read(reader, value);
    return value;
}

/// A packet made of one action, for a payload that deserves no record of its own.
struct Serializer {
    std::function<void(EndianBinaryWriter&)> ToBinaryWriter;
    std::function<void(EndianBinaryReader&)> FromBinaryReader;

    static Serializer Write(std::function<void(EndianBinaryWriter&)> action) { return {std::move(action), {}}; }
    static Serializer Read(std::function<void(EndianBinaryReader&)> action) { return {{}, std::move(action)}; }
};

struct IntPairPacket {
    std::int32_t A = 0;
    std::int32_t B = 0;
    auto Fields() { return std::tie(A, B); }
};

struct StringPairPacket {
    std::string A;
    std::string B;
    auto Fields() { return std::tie(A, B); }
};

}  // namespace Lattice::Networking
