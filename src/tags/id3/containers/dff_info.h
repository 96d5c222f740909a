#pragma once

#include <cstdint>
#include <string>

#include "platform/io/stream.h"

namespace sonalyne {

// The properties of a DSDIFF (DFF) file.
class TDFFInfo {
 public:
  // Walks the chunks of the DSDIFF form at the stream's position. Keeps what
  // was read when the data ends early; the stream returns to where it was.
  void LoadFromStream(TStream& stream);

  // "major.minor.revision.build" from the "FVER" chunk.
  std::string FormatVersion;
  uint32_t SampleRate = 0;
  uint16_t ChannelNumber = 0;
  std::string CompressionName;
  uint64_t SampleCount = 0;
  double PlayTime = 0;
  // kbit/s of the stored sound data.
  uint32_t BitRate = 0;
  uint64_t SoundDataLength = 0;
  uint32_t DSTFramesCount = 0;
  uint16_t DSTFramesRate = 0;
  // Uncompressed sound bytes per stored byte (1 for plain DSD); 0 when unknown.
  double Ratio = 0;
};

}  // namespace sonalyne
