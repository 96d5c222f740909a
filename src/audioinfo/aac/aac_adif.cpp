#include <algorithm>
#include <array>

#include "audioinfo/aac/aac_bit_reader.h"
#include "audioinfo/aac/aac_file.h"

namespace sonalyne {

namespace {

// Bit offsets inside an ADIF header, counted from "ADIF".
constexpr int64_t kCopyrightPresentBit = 32;
constexpr int64_t kAfterCopyrightId = 107;  // "ADIF", the flag, 72 bits of id, original-copy and home bits
constexpr int64_t kWithoutCopyrightId = 35;
constexpr int64_t kCBRFieldsBits = 52;  // type, bit rate, element count, buffer fullness, element tag
constexpr int64_t kVBRFieldsBits = 32;  // the same without the buffer fullness

// The longest header the fields read below can describe: copyright id, CBR
// fields, all mixdown fields and 45 channel elements; rounded up.
constexpr size_t kADIFHeaderBytes = 64;

}  // namespace

bool TAACfile::ReadADIF(TStream& stream) {
  std::array<uint8_t, kADIFHeaderBytes> header{};
  if (!LoadHeaderBytes(stream, FFileSize, FID3v2Size, header)) return false;
  const int64_t availableBits = std::min<int64_t>(FFileSize - FID3v2Size, kADIFHeaderBytes) * 8;
  const TAACBitReader bits(header);

  int64_t p = bits.Read(kCopyrightPresentBit, 1) != 0 ? kAfterCopyrightId : kWithoutCopyrightId;
  const bool variable = bits.Read(p, 1) != 0;
  const auto bitRate = static_cast<int32_t>(bits.Read(p + 1, 23));
  p += variable ? kVBRFieldsBits : kCBRFieldsBits;

  // The first program configuration element, from its object type on.
  const auto profile = static_cast<uint8_t>(bits.Read(p, 2) + 1);
  const int32_t sampleRate = AACSampleRate(bits.Read(p + 2, 4));
  const uint32_t elements = bits.Read(p + 6, 4) + bits.Read(p + 10, 4) + bits.Read(p + 14, 4);
  const uint32_t lfeElements = bits.Read(p + 18, 2);
  // Past the counts of data and coupling elements to the three mixdown flags.
  int64_t q = p + 27;
  if (bits.Read(q, 1) != 0) q += 4;
  ++q;
  if (bits.Read(q, 1) != 0) q += 4;
  ++q;
  if (bits.Read(q, 1) != 0) q += 3;
  ++q;
  // The counts are of channel elements; a channel pair element carries two channels.
  uint32_t channels = lfeElements;
  for (uint32_t i = 0; i < elements; ++i, q += 5)
    channels += bits.Read(q, 1) != 0 ? 2 : 1;

  // A header cut off by the end of the file leaves only its type known.
  if (q > availableBits) return true;
  FBitRateTypeID = variable ? kAACBitRateVBR : kAACBitRateCBR;
  FBitRate = bitRate;
  FMPEGVersionID = kAACVersionMPEG4;
  FProfileID = profile;
  FSampleRate = sampleRate;
  FChannels = static_cast<uint8_t>(channels);
  return true;
}

}  // namespace sonalyne
