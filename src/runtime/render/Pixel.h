#pragma once

#include <cstdint>

/// Arithmetic on premultiplied 0xAARRGGBB pixels, two channels to a multiplication. Weights run from 0 to 256.
namespace Pixel {

constexpr std::uint32_t EVEN = 0x00ff00ff;

inline std::uint32_t scaled(std::uint32_t pixel, std::uint32_t weight) {
    return ((pixel & EVEN) * weight >> 8 & EVEN) | ((pixel >> 8 & EVEN) * weight & ~EVEN);
}

inline std::uint32_t mixed(std::uint32_t from, std::uint32_t to, std::uint32_t weight) {
    const std::uint32_t rest = 256 - weight;
    return (((from & EVEN) * rest + (to & EVEN) * weight) >> 8 & EVEN) |
           (((from >> 8 & EVEN) * rest + (to >> 8 & EVEN) * weight) & ~EVEN);
}

/// A channel's 0 to 255 as a weight.
inline std::uint32_t weightOf(std::uint32_t channel) {
    return channel + (channel >> 7);
}

inline std::uint32_t over(std::uint32_t top, std::uint32_t bottom) {
    return top + scaled(bottom, 256 - (top >> 24));
}

/// Adds the colours, stopping at white, and keeps the alpha beneath.
inline std::uint32_t added(std::uint32_t light, std::uint32_t bottom) {
    const auto saturated = [](std::uint32_t sums) { return (sums | (0x01000100 - (sums >> 8 & 0x00010001))) & EVEN; };
    return saturated((light & EVEN) + (bottom & EVEN)) | saturated((light >> 8 & 0xff) + (bottom >> 8 & EVEN)) << 8;
}

} // namespace Pixel
