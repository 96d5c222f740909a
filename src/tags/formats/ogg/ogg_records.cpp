/*
 * Unpacks the fixed-size Opus and Vorbis identification headers from byte arrays into structs.
 * Multi-byte fields are read little-endian at fixed offsets, and no field is checked.
 */
#include "tags/formats/ogg/ogg_records.h"

#include <algorithm>

#include "platform/io/byte_order.h"

namespace sonalyne {

TOpusHeader TOpusHeader::FromBytes(const std::array<uint8_t, kSize>& bytes) {
  TOpusHeader header;
  std::copy_n(bytes.begin(), 8, header.ID.begin());
  header.BitstreamVersion = bytes[8];
  header.ChannelCount = bytes[9];
  // Opus layout: bytes 10–11 hold the pre-skip, 12–15 the sample rate, and 16–17 the output gain,
  // which is read as signed.
  header.PreSkip = LoadLittleEndian16(bytes.data() + 10);
  header.SampleRate = LoadLittleEndian32(bytes.data() + 12);
  header.OutputGain = static_cast<int16_t>(LoadLittleEndian16(bytes.data() + 16));
  header.MappingFamily = bytes[18];
  return header;
}

TVorbisHeader TVorbisHeader::FromBytes(const std::array<uint8_t, kSize>& bytes) {
  TVorbisHeader header;
  std::copy_n(bytes.begin(), 7, header.ID.begin());
  header.BitstreamVersion = LoadLittleEndian32(bytes.data() + 7);
  header.ChannelMode = bytes[11];
  // The Vorbis rate and the three bit rates are taken as signed 32-bit values, so stored values
  // above 2^31 − 1 come out negative.
  header.SampleRate = static_cast<int32_t>(LoadLittleEndian32(bytes.data() + 12));
  header.BitRateMaximal = static_cast<int32_t>(LoadLittleEndian32(bytes.data() + 16));
  header.BitRateNominal = static_cast<int32_t>(LoadLittleEndian32(bytes.data() + 20));
  header.BitRateMinimal = static_cast<int32_t>(LoadLittleEndian32(bytes.data() + 24));
  header.BlockSize = bytes[28];
  header.StopFlag = bytes[29];
  return header;
}

}  // namespace sonalyne
