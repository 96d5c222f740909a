#include "audioinfo/aac/aac_bit_reader.h"

#include <gtest/gtest.h>

#include <array>

namespace sonalyne {
namespace {

TEST(AACBitReaderTest, FieldsAcrossBytesAndPastTheEnd) {
  const std::array<uint8_t, 5> bytes = {0xFF, 0xF1, 0x50, 0x80, 0x2E};
  const TAACBitReader bits(bytes);
  EXPECT_EQ(bits.Read(0, 12), 0xFFFu);
  EXPECT_EQ(bits.Read(12, 1), 0u);
  EXPECT_EQ(bits.Read(18, 4), 4u);
  EXPECT_EQ(bits.Read(23, 3), 2u);
  EXPECT_EQ(bits.Read(7, 25), 0x1F15080u);
  // Bytes past the buffer read as zero.
  EXPECT_EQ(bits.Read(32, 16), 0x2E00u);
  EXPECT_EQ(bits.Read(1000, 8), 0u);
  // Counts outside 1..25 give nothing rather than a shift by 32.
  EXPECT_EQ(bits.Read(0, 0), 0u);
  EXPECT_EQ(bits.Read(0, 26), 0u);
}

}  // namespace
}  // namespace sonalyne
