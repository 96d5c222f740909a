#include <array>
#include <cmath>
#include <limits>

#include "audioinfo/aac/aac_bit_reader.h"
#include "audioinfo/aac/aac_file.h"

namespace sonalyne {

namespace {

constexpr int kADTSHeaderBytes = 7;
// The header plus the two bytes a four-byte load at its last field reaches.
constexpr size_t kADTSLoadBytes = 9;
constexpr uint32_t kSyncWord = 0xFFF;
constexpr uint32_t kVariableFullness = 0x7FF;
constexpr int kSamplesPerFrame = 1024;

}  // namespace

bool TAACfile::ReadADTS(TStream& stream) {
  int64_t offset = 0;
  int32_t attempts = 0;
  while (attempts < std::numeric_limits<int32_t>::max()) {
    ++attempts;
    const int64_t frameStart = FID3v2Size + offset;
    std::array<uint8_t, kADTSLoadBytes> header{};
    if (!LoadHeaderBytes(stream, FFileSize, frameStart, header)) return false;
    const TAACBitReader bits(header);
    if (bits.Read(0, 12) != kSyncWord || frameStart + kADTSHeaderBytes > FFileSize) break;

    FMPEGVersionID = bits.Read(12, 1) != 0 ? kAACVersionMPEG2 : kAACVersionMPEG4;
    FProfileID = static_cast<uint8_t>(bits.Read(16, 2) + 1);
    FSampleRate = AACSampleRate(bits.Read(18, 4));
    FChannels = static_cast<uint8_t>(bits.Read(23, 3));
    // The same place for both versions: the MPEG-4 header has no extra fields.
    const uint32_t frameLength = bits.Read(30, 13);
    FBitRateTypeID = bits.Read(43, 11) == kVariableFullness ? kAACBitRateVBR : kAACBitRateCBR;
    // A frame shorter than its own header cannot be stepped over.
    if (frameLength < kADTSHeaderBytes) break;
    offset += frameLength;
    // A constant bit rate is known from the first frame.
    if (FBitRateTypeID == kAACBitRateCBR || FID3v2Size + offset >= FFileSize) break;
  }
  FTotalFrames = attempts;
  FBitRate = static_cast<int32_t>(
      std::nearbyint(static_cast<double>(offset) * 8 / kSamplesPerFrame / attempts * FSampleRate));
  return true;
}

}  // namespace sonalyne
