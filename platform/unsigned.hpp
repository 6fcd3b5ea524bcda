// Package Unsigned: fixed-width upper-case hexadecimal images and 64-bit
// values built from two 32-bit halves.
#pragma once

#include <cstdint>
#include <string>

namespace Unsigned {

// The character of Value (0 .. 15) in "0123456789ABCDEF"; Constraint_Error
// for a larger value.
char Hex_Digit(unsigned Value);

// Exactly 2, 4 or 8 upper-case digits, leading zeros kept, no prefix:
// 255 as 16 bits is "00FF", 3000 as 32 bits "00000BB8".
std::string Hex_Image(std::uint8_t Value);
std::string Hex_Image(std::uint16_t Value);
std::string Hex_Image(std::uint32_t Value);

// High * 2**32 + Low.
constexpr std::uint64_t To_64(std::uint32_t High, std::uint32_t Low) {
  return (std::uint64_t(High) << 32) | Low;
}

}  // namespace Unsigned
