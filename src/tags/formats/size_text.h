#pragma once

#include <cstdint>
#include <string>

namespace sonalyne {

// A byte count as the tag lists show it: "n Byte" below 1024, otherwise divided
// by 1024 until it falls below 1024 and written with two decimals and the unit
// (" KB" up to " YB"; at or above 2^80 bytes " YB" with the value divided by 2^80).
std::string SizeText(uint64_t bytes);

}  // namespace sonalyne
