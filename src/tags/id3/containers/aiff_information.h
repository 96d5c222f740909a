#pragma once

#include <cstdint>
#include <string>

namespace sonalyne {

// The "COMM" chunk of an AIFF or AIFC file.
struct TAIFFInformation {
  uint16_t Channels = 0;
  uint32_t SampleFrames = 0;
  uint16_t SampleSize = 0;
  // 0 when the stored rate is not a finite number.
  double SampleRate = 0;
  // AIFC only: the four-character compression type and its name.
  std::string CompressionID;
  std::string Compression;
};

}  // namespace sonalyne
