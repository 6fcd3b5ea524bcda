/*
 * Builds fixed-width upper-case hex images by splitting each value into halves, down to bytes, and
 * each byte into two digits from Hex_Digit.
 */
#include "platform/unsigned.hpp"

#include "platform/standard.hpp"

namespace Unsigned {

char Hex_Digit(unsigned Value) {
  if (Value > 15) {
    throw Constraint_Error("hexadecimal digit of " + std::to_string(Value));
  }
  return "0123456789ABCDEF"[Value];
}

std::string Hex_Image(std::uint8_t Value) {
  // For example, 200 splits into 12 and 8, giving "C8".
  return {Hex_Digit(Value / 16u), Hex_Digit(Value % 16u)};
}

std::string Hex_Image(std::uint16_t Value) {
  return Hex_Image(static_cast<std::uint8_t>(Value >> 8)) + Hex_Image(static_cast<std::uint8_t>(Value & 0xFF));
}

std::string Hex_Image(std::uint32_t Value) {
  return Hex_Image(static_cast<std::uint16_t>(Value >> 16)) +
         Hex_Image(static_cast<std::uint16_t>(Value & 0xFFFF));
}

}  // namespace Unsigned
