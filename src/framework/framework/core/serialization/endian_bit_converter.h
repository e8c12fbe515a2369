#pragma once

#include <bit>
#include <cstddef>
#include <type_traits>

#include "framework/core/lattice.h"

namespace Lattice::Networking {

enum class Endianness { LittleEndian, BigEndian };

/// A value of fixed width: a flag, an integer, a float or an enumeration.
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// Converts scalars to and from bytes in one byte order. Going past the buffer throws `std::out_of_range`.
class EndianBitConverter {
public:
    static const EndianBitConverter Little;
    static const EndianBitConverter Big;

    constexpr explicit EndianBitConverter(Endianness order) : order(order) {}

    bool IsLittleEndian() const { return order == Endianness::LittleEndian; }

    std::uint64_t FromBytes(ByteView buffer, std::size_t startIndex, std::size_t bytesToConvert) const;
    /// Writes the low `bytes` bytes of `value` at `index`.
    void CopyBytes(std::uint64_t value, std::size_t bytes, std::span<std::uint8_t> buffer, std::size_t index) const;

    template <Scalar T>
    T To(ByteView buffer, std::size_t startIndex = 0) const {
        const auto bits = FromBytes(buffer, startIndex, sizeof(T));
        if constexpr (std::is_floating_point_v<T>) {
            return std::bit_cast<T>(static_cast<BitsOf<T>>(bits));
        } else {
            return static_cast<T>(bits);
        }
    }

    template <Scalar T>
    void CopyBytes(T value, std::span<std::uint8_t> buffer, std::size_t index) const {
        if constexpr (std::is_floating_point_v<T>) {
            CopyBytes(std::bit_cast<BitsOf<T>>(value), sizeof(T), buffer, index);
        } else {
            CopyBytes(static_cast<std::uint64_t>(value), sizeof(T), buffer, index);
        }
    }

    // Part of the framework's interface for its callers; nothing in this program calls these.
    template <Scalar T>
    Bytes GetBytes(T value) const {
        Bytes bytes(sizeof(T));
        CopyBytes(value, bytes, 0);
        return bytes;
    }

private:
    template <class Float>
    using BitsOf = std::conditional_t<sizeof(Float) == sizeof(std::uint32_t), std::uint32_t, std::uint64_t>;

    Endianness order;
};

inline constexpr EndianBitConverter EndianBitConverter::Little{Endianness::LittleEndian};
inline constexpr EndianBitConverter EndianBitConverter::Big{Endianness::BigEndian};

}  // namespace Lattice::Networking
