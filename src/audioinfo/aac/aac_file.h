#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "audioinfo/aac/aac_tables.h"
#include "platform/io/stream.h"

namespace sonalyne {

// Header attributes and bit rate of a raw AAC file with ADIF or ADTS headers.
// Anything else (an MP4 container among them) reads as an unknown header type
// and is not Valid. One object per file: read, then query.
class TAACfile {
 public:
  TAACfile() = default;

  // False when the file cannot be opened or read; true otherwise, also for a
  // file that is not AAC (then Valid is false).
  bool ReadFromFile(const std::filesystem::path& fileName);
  bool ReadFromStream(TStream& stream);

  int64_t FileSize() const { return FFileSize; }
  std::string_view HeaderType() const { return AACHeaderTypeText(FHeaderTypeID); }
  std::string_view MPEGVersion() const { return AACVersionText(FMPEGVersionID); }
  std::string_view Profile() const { return AACProfileText(FProfileID); }
  std::string_view BitRateType() const { return AACBitRateTypeText(FBitRateTypeID); }
  uint8_t HeaderTypeID() const { return FHeaderTypeID; }
  uint8_t MPEGVersionID() const { return FMPEGVersionID; }
  uint8_t ProfileID() const { return FProfileID; }
  uint8_t BitRateTypeID() const { return FBitRateTypeID; }
  uint8_t Channels() const { return FChannels; }
  int32_t SampleRate() const { return FSampleRate; }
  // bit/s
  int32_t BitRate() const { return FBitRate; }
  // Bytes of an ID3v2 tag in front of the AAC data, 0 when there is none.
  int32_t ID3v2Size() const { return FID3v2Size; }
  int32_t TotalFrames() const { return FTotalFrames; }

  bool Valid() const;
  // Seconds, from the bytes after the ID3v2 tag and the bit rate; 0 without a bit rate.
  double Duration() const;
  // Size against the PCM the frames decode to, in percent; 0 when not Valid.
  double Ratio() const;

 private:
  // False on a read error.
  bool Load(TStream& stream);
  bool ReadADIF(TStream& stream);
  bool ReadADTS(TStream& stream);

  // 64 bits, so files past 2 GiB keep a true size and a positive duration.
  int64_t FFileSize = 0;
  uint8_t FHeaderTypeID = kAACHeaderUnknown;
  uint8_t FMPEGVersionID = kAACVersionUnknown;
  uint8_t FProfileID = kAACProfileUnknown;
  uint8_t FChannels = 0;
  int32_t FSampleRate = 0;
  int32_t FBitRate = 0;
  uint8_t FBitRateTypeID = kAACBitRateUnknown;
  int32_t FID3v2Size = 0;
  int32_t FTotalFrames = 0;
};

}  // namespace sonalyne
