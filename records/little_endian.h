#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace padanka {

// The record files keep integers as 32-bit signed little-endian values; they are
// put and taken byte by byte so the layout never depends on the machine.
inline void PutInt32(std::span<std::uint8_t> bytes, std::size_t offset, std::int32_t value) {
    const auto bits = std::uint32_t(value);
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = std::uint8_t(bits >> (8 * i));
    }
}

inline std::int32_t GetInt32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        bits |= std::uint32_t(bytes[offset + i]) << (8 * i);
    }
    return std::int32_t(bits);
}

} // namespace padanka
