#pragma once
// Colours as the drawing code passes them: 0x00BBGGRR, red in the low byte.

#include <cstdint>

namespace vexlor {

using colour = std::uint32_t;

inline constexpr colour WHITE = 0x00FFFFFFU;
inline constexpr colour BLACK = 0x00000000U;

constexpr colour rgb(int red, int green, int blue) {
    return (static_cast<colour>(blue & 0xFF) << 16) | (static_cast<colour>(green & 0xFF) << 8) |
           static_cast<colour>(red & 0xFF);
}
constexpr int red_of(colour c) { return static_cast<int>(c & 0xFFU); }
constexpr int green_of(colour c) { return static_cast<int>((c >> 8) & 0xFFU); }
constexpr int blue_of(colour c) { return static_cast<int>((c >> 16) & 0xFFU); }

}  // namespace vexlor
