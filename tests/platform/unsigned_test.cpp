/*
 * Checks fixed-width upper-case hex images with two digits per byte, the digit for a nibble, and
 * the joining of two 32-bit halves into 64 bits.
 */
#include "platform/unsigned.hpp"

#include <gtest/gtest.h>

#include "platform/standard.hpp"

TEST(Unsigned, HexImagesHaveFixedWidthsAndUpperCaseDigits) {
  EXPECT_EQ(Unsigned::Hex_Image(std::uint8_t(0)), "00");
  EXPECT_EQ(Unsigned::Hex_Image(std::uint8_t(0xAF)), "AF");
  EXPECT_EQ(Unsigned::Hex_Image(std::uint16_t(0)), "0000");
  EXPECT_EQ(Unsigned::Hex_Image(std::uint16_t(255)), "00FF");
  EXPECT_EQ(Unsigned::Hex_Image(std::uint16_t(43981)), "ABCD");
  EXPECT_EQ(Unsigned::Hex_Image(std::uint32_t(2588)), "00000A1C");
  EXPECT_EQ(Unsigned::Hex_Image(std::uint32_t(3000)), "00000BB8");
  EXPECT_EQ(Unsigned::Hex_Image(std::uint32_t(0xFFFFFFFF)), "FFFFFFFF");
  EXPECT_EQ(Unsigned::Hex_Digit(15), 'F');
  EXPECT_THROW(Unsigned::Hex_Digit(16), Constraint_Error);
  // The first half is the high one: 1 shifted left by 32, plus 2, gives 4294967298.
  EXPECT_EQ(Unsigned::To_64(1, 2), 4294967298u);
  EXPECT_EQ(Unsigned::To_64(0xFFFFFFFF, 0xFFFFFFFF), UINT64_MAX);
}
