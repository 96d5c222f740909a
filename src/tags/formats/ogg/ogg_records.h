#pragma once

#include <array>
#include <cstdint>

#include "tags/formats/ogg/ogg_page_reader.h"

namespace sonalyne {

// The Opus identification header ("OpusHead"), numbers little-endian in the file.
struct TOpusHeader {
  static constexpr int kSize = 19;

  std::array<uint8_t, 8> ID{};
  uint8_t BitstreamVersion = 0;
  uint8_t ChannelCount = 0;
  uint16_t PreSkip = 0;
  uint32_t SampleRate = 0;  // of the input
  int16_t OutputGain = 0;
  uint8_t MappingFamily = 0;

  static TOpusHeader FromBytes(const std::array<uint8_t, kSize>& bytes);
};

// The Vorbis I identification header (packet type 1, "vorbis").
struct TVorbisHeader {
  static constexpr int kSize = 30;

  std::array<uint8_t, 7> ID{};
  uint32_t BitstreamVersion = 0;
  uint8_t ChannelMode = 0;  // number of channels
  int32_t SampleRate = 0;
  int32_t BitRateMaximal = 0;
  int32_t BitRateNominal = 0;
  int32_t BitRateMinimal = 0;
  uint8_t BlockSize = 0;
  uint8_t StopFlag = 0;

  static TVorbisHeader FromBytes(const std::array<uint8_t, kSize>& bytes);
};

struct TOpusTags {
  std::array<uint8_t, 8> ID{};
  int32_t Fields = 0;  // the comment count read
};

struct TVorbisTag {
  std::array<uint8_t, 7> ID{};
  int32_t Fields = 0;
};

struct TTheoraHeader {
  std::array<uint8_t, 7> ID{};
  std::array<uint8_t, 35> HeaderData{};
};

// What a load learns about the stream. Positions are file offsets; the play
// time fields stay 0 unless TOpusTag::ParsePlayTime is on.
struct TFileInfo {
  TOggHeader FPage, SPage, LPage;
  TOpusHeader OpusParameters;
  TOpusTags Tag;
  TVorbisHeader VorbisParameters;
  TVorbisTag VorbisTag;
  std::array<uint8_t, 8> ChannelMapping{};
  TTheoraHeader TheoraHeader;
  int64_t FileSize = 0;
  int64_t ID3v2Size = 0;
  int64_t SPagePos = 0;   // after the first page, or of the page holding the Theora comments
  int64_t TagEndPos = 0;  // after the last header page read
  int32_t TagCount = 0;
  int64_t DataPageNumberStartsFrom = 0;
  int64_t HeaderOggPageCount = 0;
  int64_t SampleCount = 0;
  double PlayTime = 0;
  int32_t BitRate = 0;
};

}  // namespace sonalyne
