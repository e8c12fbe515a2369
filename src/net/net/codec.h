#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

/// The byte form of everything that passes between the peers of a match. Little-endian.
///
///   bool, integers, float   their own size; an enumeration is a 32-bit integer
///   string                  16-bit count of its bytes plus one (0: null), then the bytes
///   vector                  32-bit count (-1: null), then the items
///   record                  a present flag, then the members that its `Fields()` ties
///
/// Wrap a string, vector or record in `std::optional` to tell null apart. Without it a null
/// string or vector reads as an empty one, and a null record is an error.
namespace net {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

constexpr std::size_t kMaxStringBytes = 32767;

/// How the host frames the objects' changes for a client, which asks for one as it connects.
enum class Framing : std::uint32_t {
    /// Each change its own message, with a 64-bit mask and whole values, nothing squeezed: kept to check the other
    /// against.
    Plain = 0,
    /// A frame's changes in one message, with compact masks and values as differences from those that went out last,
    /// squeezed once for every client; the rest of what a client is sent is squeezed where that makes it smaller.
    Compact = 1,
};

/// A value that has no byte form, or bytes that are no value.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
concept Record = requires(T record) {
    record.Fields();
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// What can travel as a difference from an earlier value: types made of 32-bit words.
template <class T>
concept Delta = std::same_as<T, std::int32_t> || std::same_as<T, std::uint32_t> || std::same_as<T, float> ||
    std::same_as<T, Vector3> || std::same_as<T, Quaternion> || std::same_as<T, Color>;

template <Delta T>
std::array<std::uint32_t, sizeof(T) / sizeof(std::uint32_t)> WordsOf(const T& value) {
    std::array<std::uint32_t, sizeof(T) / sizeof(std::uint32_t)> words;
    std::memcpy(words.data(), &value, sizeof(T));
    return words;
}

/// How far a word has moved from the one before, small for a small step either way: a float that changed a little
/// moves a little in its bits too.
constexpr std::uint32_t StepBetween(std::uint32_t before, std::uint32_t now) {
    const std::uint32_t difference = now - before;
    return difference << 1 ^ (0U - (difference >> 31));
}
constexpr std::uint32_t StepFrom(std::uint32_t before, std::uint32_t step) {
    return before + (step >> 1 ^ (0U - (step & 1)));
}

/// The host's frame, counted modulo 256, among whose changes for every client a change goes out; nothing for one that
/// goes out on its own, before a call or a destruction.
using ChangeFrame = std::optional<std::uint8_t>;

/// What the last two changes of a moving value tell of where it is next, kept alike on the host and on each client.
template <Delta T>
class Pace {
public:
    /// Where the value that went out last as `last` most likely is by the change at `frame`: as far on as it went
    /// before, for as many frames, where both of its last changes were among a frame's changes a few frames apart.
    T Likely(const T& last, ChangeFrame frame) const {
        const auto took = static_cast<std::uint8_t>(lastFrame - beforeFrame);
        const auto since = static_cast<std::uint8_t>(frame.value_or(0) - lastFrame);
        if (!frame || !paced || took == 0 || took > kMostFrames || since == 0 || since > kMostFrames) return last;
        auto words = WordsOf(last);
        const auto earlier = WordsOf(before);
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::int64_t moved = static_cast<std::int32_t>(words[i] - earlier[i]);
            words[i] += static_cast<std::uint32_t>(moved * since / took);
        }
        T likely;
        std::memcpy(static_cast<void*>(&likely), words.data(), sizeof(T));
        return likely;
    }
    /// `last` has been followed by another change at `frame`.
    void Passed(const T& last, ChangeFrame frame) {
        before = last;
        beforeFrame = lastFrame;
        paced = timed && frame;
        timed = frame.has_value();
        lastFrame = frame.value_or(0);
    }
    /// From here on the next change tells nothing from the ones before.
    void Forget() { paced = timed = false; }

private:
    static constexpr std::uint8_t kMostFrames = 4;

    T before{};
    std::uint8_t beforeFrame = 0;
    std::uint8_t lastFrame = 0;
    /// The last change was among a frame's changes.
    bool timed = false;
    /// So was the one before.
    bool paced = false;
};

// A rotation's words are its x, y, z and w, in that order.
static_assert(offsetof(Quaternion, w) == 3 * sizeof(float));

/// The fourth part that gives a rotation with these first three parts unit length, with the sign of `before`: what a
/// changed rotation most likely has there. The squares of floats are exact in double, so every peer gets the same
/// bits.
float LikelyW(float x, float y, float z, float before);

class Writer {
public:
    template <std::integral T>
    void Write(T value) {
        WriteInteger(static_cast<std::uint64_t>(value), sizeof(T));
    }
    template <Enumeration T>
    void Write(T value) {
        Write(static_cast<std::int32_t>(value));
    }
    void Write(float value);
    void Write(const Vector3& value);
    void Write(const Quaternion& value);
    void Write(const Color& value);
    /// Throws `WireError` for more than `kMaxStringBytes`.
    void Write(const std::string& text);
    void Write(const std::optional<std::string>& text);

    template <class T>
    void Write(const std::vector<T>& items) {
        Write(static_cast<std::int32_t>(items.size()));
        for (const T& item : items) Write(item);
    }
    template <class T>
    void Write(const std::optional<std::vector<T>>& items) {
        items ? Write(*items) : Write(std::int32_t{-1});
    }
    template <Record T>
    void Write(const T& record) {
        Write(true);
        WriteFields(record);
    }
    template <Record T>
    void Write(const std::optional<T>& record) {
        record ? Write(*record) : Write(false);
    }
    /// A record without its present flag.
    template <Record T>
    void WriteFields(const T& record) {
        // One `Fields()` serves both directions, so it cannot be const; nothing is changed here.
        std::apply([this](const auto&... field) { (this->Write(field), ...); }, const_cast<T&>(record).Fields());
    }

    /// Seven bits a byte: for ids and lengths, which are usually small.
    void WriteCompact(std::uint64_t value);
    /// A value as the step of each of its words from `base`'s, compact: small for a value that moved a little. A
    /// rotation's fourth part steps from the one that would make it unit length instead.
    template <Delta T>
    void WriteDelta(const T& value, const T& base) {
        const auto now = WordsOf(value);
        auto before = WordsOf(base);
        if constexpr (std::same_as<T, Quaternion>) {
            before.back() = std::bit_cast<std::uint32_t>(LikelyW(value.x, value.y, value.z, base.w));
        }
        for (std::size_t i = 0; i < now.size(); ++i) WriteCompact(StepBetween(before[i], now[i]));
    }
    void WriteRaw(ByteView raw);
    /// A small index and a mask that is not 0, together in one byte where the index is below 7 and the mask below 16.
    void WriteIndexAndMask(std::uint32_t index, std::uint64_t mask);

    ByteView View() const { return bytes; }
    /// Keeps the memory for the next bytes.
    void Clear() { bytes.clear(); }
    void Reserve(std::size_t size) { bytes.reserve(size); }
    Bytes Take() { return std::exchange(bytes, {}); }

private:
    void WriteInteger(std::uint64_t value, std::size_t size);

    Bytes bytes;
};

/// Throws `WireError` for short data, a count above the bytes left and a float that is not finite.
class Reader {
public:
    explicit Reader(ByteView bytes) : rest(bytes) {}

    template <class T>
    T Read() {
        T value{};
        Read(value);
        return value;
    }

    template <std::integral T>
    void Read(T& value) {
        value = static_cast<T>(ReadInteger(sizeof(T)));
    }
    template <Enumeration T>
    void Read(T& value) {
        value = static_cast<T>(Read<std::int32_t>());
    }
    void Read(float& value);
    void Read(Vector3& value);
    void Read(Quaternion& value);
    void Read(Color& value);
    void Read(std::string& text);
    void Read(std::optional<std::string>& text);

    template <class T>
    void Read(std::vector<T>& items) {
        ReadItems(items, ReadCount().value_or(0));
    }
    template <class T>
    void Read(std::optional<std::vector<T>>& items) {
        items.reset();
        if (const auto count = ReadCount()) ReadItems(items.emplace(), *count);
    }
    template <Record T>
    void Read(T& record) {
        if (!Read<bool>()) throw WireError("a record is null");
        ReadFields(record);
    }
    template <Record T>
    void Read(std::optional<T>& record) {
        record.reset();
        if (Read<bool>()) ReadFields(record.emplace());
    }
    template <Record T>
    void ReadFields(T& record) {
        std::apply([this](auto&... field) { (this->Read(field), ...); }, record.Fields());
    }

    std::uint32_t ReadCompact();
    std::uint64_t ReadWideCompact();
    /// Throws, as `Read` does, for a float that is not finite.
    template <Delta T>
    void ReadDelta(T& value, const T& base) {
        auto words = WordsOf(base);
        for (std::size_t i = 0; i < words.size(); ++i) {
            if constexpr (std::same_as<T, Quaternion>) {
                if (i == words.size() - 1) {
                    const auto part = [&words](std::size_t j) { return std::bit_cast<float>(words[j]); };
                    words[i] = std::bit_cast<std::uint32_t>(LikelyW(part(0), part(1), part(2), base.w));
                }
            }
            words[i] = StepFrom(words[i], ReadCompact());
        }
        if constexpr (!std::integral<T>) {
            std::array<float, words.size()> parts;
            std::memcpy(parts.data(), words.data(), sizeof(T));
            CheckFinite(parts);
        }
        std::memcpy(static_cast<void*>(&value), words.data(), sizeof(T));
    }
    ByteView ReadRaw(std::size_t size);
    std::pair<std::uint32_t, std::uint64_t> ReadIndexAndMask();

    bool AtEnd() const { return rest.empty(); }
    ByteView Rest() const { return rest; }

private:
    template <class T>
    void ReadItems(std::vector<T>& items, std::size_t count) {
        items.clear();
        while (items.size() < count) items.push_back(Read<T>());
    }
    std::uint64_t ReadInteger(std::size_t size);
    static void CheckFinite(std::span<const float> parts);
    std::optional<std::size_t> ReadCount();

    ByteView rest;
};

/// The same number for the same text in every build: how names travel.
std::uint32_t StableHash(std::string_view text);

}  // namespace net
