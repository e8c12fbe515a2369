/*
 * Turns values into bytes and back. Writer appends to one growing buffer; Reader takes bytes off
 * the front of a view, with ReadRaw as the one place that checks the length and moves on. Larger
 * values are built from smaller ones, so each pair of Write and Read must handle the same parts in
 * the same order. Input that breaks a rule ends in a WireError, by which time earlier parts may
 * already be stored.
 */
#include "net/codec.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace net {
namespace {

constexpr int kBitsPerByte = 8;
constexpr int kCompactBits = 7;
constexpr std::uint8_t kCompactMore = 0x80;
constexpr std::uint8_t kCompactValue = 0x7F;
// The first byte of an index and a mask: whether more of the mask follows, its lowest bits, then the index, where the
// highest that fits stands for one that follows the mask.
constexpr int kIndexBits = 3;
// The flag, these four bits and the three of the index fill the byte exactly, so none can grow
// without another shrinking.
constexpr int kMaskBitsInFirst = 4;
constexpr std::uint32_t kLongIndex = (1U << kIndexBits) - 1;
constexpr std::uint64_t kMaskInFirst = (1U << kMaskBitsInFirst) - 1;

}  // namespace

// Both ends step from this guess, so they must compute it alike. With 0.6, 0, 0 and a negative
// `before` it gives about -0.8. The floor at 0 keeps rounding from causing the root of a negative
// number.
float LikelyW(float x, float y, float z, float before) {
    const double squares = static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z;
    const auto w = static_cast<float>(std::sqrt(std::max(1 - squares, 0.0)));
    return std::signbit(before) ? -w : w;
}

// Shifting puts the lowest byte first whatever the machine's own order: 0x1234 in two bytes
// becomes 34 12.
void Writer::WriteInteger(std::uint64_t value, std::size_t size) {
    const std::size_t at = bytes.size();
    bytes.resize(at + size);
    for (std::size_t i = 0; i < size; ++i, value >>= kBitsPerByte) {
        bytes[at + i] = static_cast<std::uint8_t>(value);
    }
}

void Writer::Write(float value) { Write(std::bit_cast<std::uint32_t>(value)); }

void Writer::Write(const Vector3& value) {
    for (float part : {value.x, value.y, value.z}) Write(part);
}

void Writer::Write(const Quaternion& value) {
    for (float part : {value.x, value.y, value.z, value.w}) Write(part);
}

void Writer::Write(const Color& value) {
    for (float part : {value.r, value.g, value.b, value.a}) Write(part);
}

void Writer::Write(const std::string& text) {
    if (text.size() > kMaxStringBytes) throw WireError("a string is too long");
    // An empty string is sent as 1, which keeps it apart from null. The longest gives 32768, which
    // still fits 16 bits.
    Write(static_cast<std::uint16_t>(text.size() + 1));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void Writer::Write(const std::optional<std::string>& text) { text ? Write(*text) : Write(std::uint16_t{0}); }

// The lowest seven bits go first, and the top bit says that more follow: 300 becomes AC 02, and 0
// still takes one byte.
void Writer::WriteCompact(std::uint64_t value) {
    for (; value > kCompactValue; value >>= kCompactBits) {
        bytes.push_back(static_cast<std::uint8_t>(value | kCompactMore));
    }
    bytes.push_back(static_cast<std::uint8_t>(value));
}

// Index 2 with mask 5 fits in the single byte 2A. Index 9 with mask 0x25 gives AF, then 02 for the
// rest of the mask, then 02 for 9 - 7. An index of exactly 7 also needs its extra byte, a 0.
void Writer::WriteIndexAndMask(std::uint32_t index, std::uint64_t mask) {
    const std::uint64_t more = mask >> kMaskBitsInFirst;
    const auto first =
        (mask & kMaskInFirst) << kIndexBits | std::min(index, kLongIndex) | (more != 0 ? kCompactMore : 0);
    Write(static_cast<std::uint8_t>(first));
    if (more != 0) WriteCompact(more);
    if (index >= kLongIndex) WriteCompact(index - kLongIndex);
}

std::pair<std::uint32_t, std::uint64_t> Reader::ReadIndexAndMask() {
    const auto first = Read<std::uint8_t>();
    // Held in 64 bits so that adding 7 to a large 32-bit number cannot wrap before the range check
    // below.
    std::uint64_t index = first & kLongIndex;
    std::uint64_t mask = first >> kIndexBits & kMaskInFirst;
    if ((first & kCompactMore) != 0) {
        const std::uint64_t more = ReadWideCompact();
        // Only 60 bits are left beside the four in the first byte; the shift below would silently
        // drop more.
        if (more >> (std::numeric_limits<std::uint64_t>::digits - kMaskBitsInFirst) != 0) {
            throw WireError("a mask is too wide");
        }
        mask |= more << kMaskBitsInFirst;
    }
    if (index == kLongIndex) index += ReadCompact();
    if (index > std::numeric_limits<std::uint32_t>::max()) throw WireError("a number is too large");
    return {static_cast<std::uint32_t>(index), mask};
}

// Writes no length, so the reader has to know it. `raw` must not view this writer's own bytes,
// which may move as the buffer grows.
void Writer::WriteRaw(ByteView raw) { bytes.insert(bytes.end(), raw.begin(), raw.end()); }

// Returns a view, not a copy: it lasts only as long as the bytes given to the reader.
ByteView Reader::ReadRaw(std::size_t size) {
    if (size > rest.size()) throw WireError("the data ends early");
    const ByteView raw = rest.first(size);
    rest = rest.subspan(size);
    return raw;
}

std::uint64_t Reader::ReadInteger(std::size_t size) {
    std::uint64_t value = 0;
    int shift = 0;
    // Each byte is widened to 64 bits first, as a shift of up to 56 would overflow an int.
    for (std::uint64_t byte : ReadRaw(size)) {
        value |= byte << shift;
        shift += kBitsPerByte;
    }
    return value;
}

void Reader::CheckFinite(std::span<const float> parts) {
    for (const float part : parts) {
        if (!std::isfinite(part)) throw WireError("a number is not finite");
    }
}

void Reader::Read(float& value) {
    const auto read = std::bit_cast<float>(Read<std::uint32_t>());
    // Checked before the assignment, so a refused float leaves `value` as it was.
    CheckFinite({&read, 1});
    value = read;
}

void Reader::Read(Vector3& value) {
    for (float* part : {&value.x, &value.y, &value.z}) Read(*part);
}

void Reader::Read(Quaternion& value) {
    for (float* part : {&value.x, &value.y, &value.z, &value.w}) Read(*part);
}

void Reader::Read(Color& value) {
    for (float* part : {&value.r, &value.g, &value.b, &value.a}) Read(*part);
}

void Reader::Read(std::string& text) { text = Read<std::optional<std::string>>().value_or(""); }

void Reader::Read(std::optional<std::string>& text) {
    text.reset();
    const std::size_t count = Read<std::uint16_t>();
    if (count == 0) return;
    if (count - 1 > kMaxStringBytes) throw WireError("a string is too long");
    const ByteView raw = ReadRaw(count - 1);
    text.emplace(raw.begin(), raw.end());
}

std::optional<std::size_t> Reader::ReadCount() {
    const auto count = Read<std::int32_t>();
    if (count == -1) return std::nullopt;
    // Every item takes at least one byte, so a count above the bytes left cannot be true and is
    // refused before any item is read.
    if (count < 0 || static_cast<std::size_t>(count) > rest.size()) {
        throw WireError("a count exceeds the data");
    }
    return count;
}

std::uint64_t Reader::ReadWideCompact() {
    std::uint64_t value = 0;
    // Shifts run from 0 to 63, which allows ten bytes; if the tenth still says that more follow,
    // the number is refused.
    for (int shift = 0; shift < std::numeric_limits<std::uint64_t>::digits; shift += kCompactBits) {
        const auto byte = Read<std::uint8_t>();
        value |= static_cast<std::uint64_t>(byte & kCompactValue) << shift;
        if ((byte & kCompactMore) == 0) return value;
    }
    throw WireError("a number does not end");
}

std::uint32_t Reader::ReadCompact() {
    const std::uint64_t value = ReadWideCompact();
    if (value > std::numeric_limits<std::uint32_t>::max()) throw WireError("a number is too large");
    return static_cast<std::uint32_t>(value);
}

std::uint32_t StableHash(std::string_view text) {
    // 32-bit FNV-1a.
    constexpr std::uint32_t kOffsetBasis = 2166136261U;
    constexpr std::uint32_t kPrime = 16777619U;
    std::uint32_t hash = kOffsetBasis;
    // The cast gives letters beyond ASCII the same hash whether char is signed or not. The product
    // is meant to wrap at 32 bits.
    for (char letter : text) hash = (hash ^ static_cast<std::uint8_t>(letter)) * kPrime;
    return hash;
}

}  // namespace net
