#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/io/stream.h"

namespace sonalyne {

// Attributes of an AC-3 file from the header of its first sync frame, which
// must start the file. One object per file: read, then query.
class TAC3 {
 public:
  TAC3() = default;

  // False (and not Valid) when the file cannot be opened or read, does not
  // start with the sync word, ends inside the header, or carries a frame-size
  // code without a bit rate.
  bool ReadFromFile(const std::filesystem::path& fileName);
  bool ReadFromStream(TStream& stream);

  int64_t FileSize() const { return FFileSize; }
  bool Valid() const { return FValid; }
  uint32_t Channels() const { return FChannels; }
  uint32_t Bits() const { return FBits; }
  uint32_t SampleRate() const { return FSampleRate; }
  // kbit/s
  uint16_t Bitrate() const { return FBitrate; }
  // Seconds, from the file size and the nominal bit rate.
  double Duration() const { return FDuration; }
  // Size against the PCM of the same duration, in percent; 0 when not Valid.
  double Ratio() const;

 private:
  bool Load(TStream& stream);

  int64_t FFileSize = 0;
  bool FValid = false;
  uint32_t FChannels = 0;
  uint32_t FBits = 0;
  uint32_t FSampleRate = 0;
  uint16_t FBitrate = 0;
  double FDuration = 0;
};

}  // namespace sonalyne
