#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace sonalyne {

// Decodes Base64 text (standard alphabet, "=" padding). Every character outside
// the alphabet and "=" is dropped, so line breaks inside the text do no harm.
// Each group of four characters gives three bytes, or two or one when it ends
// in padding; a final group cut short gives the whole bytes it holds.
std::vector<uint8_t> DecodeBase64(std::span<const uint8_t> text);

}  // namespace sonalyne
