#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace sonalyne {

// The MPEG audio frame header: its bit fields and the standard tables behind
// them. Shared by every MPEG parser of the program, so that they agree on what
// a header means.

enum class TMPEGVersion : uint8_t { tmpegvUnknown = 0, tmpegv1 = 1, tmpegv2 = 2, tmpegv25 = 3 };
enum class TMPEGLayer : uint8_t { tmpeglUnknown = 0, tmpegl1 = 1, tmpegl2 = 2, tmpegl3 = 3 };
enum class TMPEGChannelMode : uint8_t {
  tmpegcmUnknown = 0,
  tmpegcmMono = 1,
  tmpegcmDualChannel = 2,
  tmpegcmJointStereo = 3,
  tmpegcmStereo = 4
};
enum class TMPEGModeExtension : uint8_t {
  tmpegmeUnknown = 0,
  tmpegmeNone = 1,
  tmpegmeIntensity = 2,
  tmpegmeMS = 3,
  tmpegmeIntensityMS = 4
};
enum class TMPEGEmphasis : uint8_t { tmpegeUnknown = 0, tmpegeNo = 1, tmpege5015 = 2, tmpegeCCITJ17 = 3 };

// Bit rates in kbit/s by index. Index 0 (free format) and index 15 (invalid)
// are 0: a free-format frame carries no rate in its header, so its rate and
// its frame length are unknown.
inline constexpr std::array<uint16_t, 16> kMPEG1Layer1BitRates = {0,   32,  64,  96,  128, 160, 192, 224,
                                                                  256, 288, 320, 352, 384, 416, 448, 0};
inline constexpr std::array<uint16_t, 16> kMPEG1Layer2BitRates = {0,   32,  48,  56,  64,  80,  96,  112,
                                                                  128, 160, 192, 224, 256, 320, 384, 0};
inline constexpr std::array<uint16_t, 16> kMPEG1Layer3BitRates = {0,   32,  40,  48,  56,  64,  80,  96,
                                                                  112, 128, 160, 192, 224, 256, 320, 0};
// MPEG-2 and MPEG-2.5 (the lower sampling frequencies).
inline constexpr std::array<uint16_t, 16> kMPEG2Layer1BitRates = {0,   32,  48,  56,  64,  80,  96,  112,
                                                                  128, 144, 160, 176, 192, 224, 256, 0};
inline constexpr std::array<uint16_t, 16> kMPEG2Layer23BitRates = {0,  8,  16, 24,  32,  40,  48,  56,
                                                                   64, 80, 96, 112, 128, 144, 160, 0};

// Sample rates in Hz by version (TMPEGVersion order) and sample-rate index.
// MPEG-2.5 halves the MPEG-2 rates: 11025, 12000, 8000.
inline constexpr std::array<std::array<uint32_t, 4>, 4> kMPEGSampleRates = {{
    {0, 0, 0, 0},
    {44100, 48000, 32000, 0},
    {22050, 24000, 16000, 0},
    {11025, 12000, 8000, 0},
}};

// Header bit fields; bit 31 is the first bit of the first byte.
constexpr bool IsMPEGFrameSync(uint32_t header) {
  return (header & 0xFFE00000u) == 0xFFE00000u;
}
constexpr uint32_t MPEGBitRateIndex(uint32_t header) {
  return header >> 12 & 0x0F;
}
constexpr uint32_t MPEGSampleRateIndex(uint32_t header) {
  return header >> 10 & 0x03;
}
constexpr bool MPEGHasCRC(uint32_t header) {
  return (header >> 16 & 1) == 0;
}
constexpr bool MPEGPadding(uint32_t header) {
  return (header >> 9 & 1) != 0;
}
constexpr bool MPEGPrivate(uint32_t header) {
  return (header >> 8 & 1) != 0;
}
constexpr bool MPEGCopyrighted(uint32_t header) {
  return (header >> 3 & 1) != 0;
}
constexpr bool MPEGOriginal(uint32_t header) {
  return (header >> 2 & 1) != 0;
}
// The raw mode extension (bits 5..4); it means something only for joint stereo.
constexpr uint32_t MPEGModeExtensionBits(uint32_t header) {
  return header >> 4 & 0x03;
}

constexpr TMPEGVersion MPEGVersionOf(uint32_t header) {
  switch (header >> 19 & 0x03) {
    case 0:
      return TMPEGVersion::tmpegv25;
    case 2:
      return TMPEGVersion::tmpegv2;
    case 3:
      return TMPEGVersion::tmpegv1;
    default:
      return TMPEGVersion::tmpegvUnknown;
  }
}

constexpr TMPEGLayer MPEGLayerOf(uint32_t header) {
  switch (header >> 17 & 0x03) {
    case 1:
      return TMPEGLayer::tmpegl3;
    case 2:
      return TMPEGLayer::tmpegl2;
    case 3:
      return TMPEGLayer::tmpegl1;
    default:
      return TMPEGLayer::tmpeglUnknown;
  }
}

constexpr TMPEGChannelMode MPEGChannelModeOf(uint32_t header) {
  switch (header >> 6 & 0x03) {
    case 0:
      return TMPEGChannelMode::tmpegcmStereo;
    case 1:
      return TMPEGChannelMode::tmpegcmJointStereo;
    case 2:
      return TMPEGChannelMode::tmpegcmDualChannel;
    default:
      return TMPEGChannelMode::tmpegcmMono;
  }
}

constexpr TMPEGModeExtension MPEGModeExtensionOf(uint32_t header) {
  if (MPEGChannelModeOf(header) != TMPEGChannelMode::tmpegcmJointStereo)
    return TMPEGModeExtension::tmpegmeUnknown;
  switch (MPEGModeExtensionBits(header)) {
    case 0:
      return TMPEGModeExtension::tmpegmeNone;
    case 1:
      return TMPEGModeExtension::tmpegmeIntensity;
    case 2:
      return TMPEGModeExtension::tmpegmeMS;
    default:
      return TMPEGModeExtension::tmpegmeIntensityMS;
  }
}

constexpr TMPEGEmphasis MPEGEmphasisOf(uint32_t header) {
  switch (header & 0x03) {
    case 0:
      return TMPEGEmphasis::tmpegeNo;
    case 1:
      return TMPEGEmphasis::tmpege5015;
    case 3:
      return TMPEGEmphasis::tmpegeCCITJ17;
    default:
      return TMPEGEmphasis::tmpegeUnknown;
  }
}

// kbit/s; 0 for an unknown version or layer, free format and index 15.
constexpr uint32_t MPEGBitRate(TMPEGVersion version, TMPEGLayer layer, uint32_t index) {
  if (index > 15) return 0;
  if (version == TMPEGVersion::tmpegv1) {
    switch (layer) {
      case TMPEGLayer::tmpegl1:
        return kMPEG1Layer1BitRates[index];
      case TMPEGLayer::tmpegl2:
        return kMPEG1Layer2BitRates[index];
      case TMPEGLayer::tmpegl3:
        return kMPEG1Layer3BitRates[index];
      default:
        return 0;
    }
  }
  if (version == TMPEGVersion::tmpegv2 || version == TMPEGVersion::tmpegv25) {
    switch (layer) {
      case TMPEGLayer::tmpegl1:
        return kMPEG2Layer1BitRates[index];
      case TMPEGLayer::tmpegl2:
      case TMPEGLayer::tmpegl3:
        return kMPEG2Layer23BitRates[index];
      default:
        return 0;
    }
  }
  return 0;
}

// Hz; 0 for an unknown version and the reserved index 3.
constexpr uint32_t MPEGSampleRate(TMPEGVersion version, uint32_t index) {
  return index > 3 ? 0 : kMPEGSampleRates[static_cast<size_t>(version)][index];
}

// Samples per channel in one frame; 0 when version or layer is unknown.
constexpr uint32_t MPEGSamplesPerFrame(TMPEGVersion version, TMPEGLayer layer) {
  if (version == TMPEGVersion::tmpegvUnknown) return 0;
  switch (layer) {
    case TMPEGLayer::tmpegl1:
      return 384;
    case TMPEGLayer::tmpegl2:
      return 1152;
    case TMPEGLayer::tmpegl3:
      return version == TMPEGVersion::tmpegv1 ? 1152 : 576;
    default:
      return 0;
  }
}

// Frame length in bytes, truncated as the standard defines it (Layer I counts
// 4-byte slots); 0 when version, layer, bit rate or sample rate is unknown.
// Integer arithmetic gives the exact truncation without rounding surprises.
constexpr uint32_t MPEGFrameLength(TMPEGVersion version, TMPEGLayer layer, uint32_t bitRateKbps,
                                   uint32_t sampleRate, bool padding) {
  const uint32_t samples = MPEGSamplesPerFrame(version, layer);
  if (samples == 0 || bitRateKbps == 0 || sampleRate == 0) return 0;
  if (layer == TMPEGLayer::tmpegl1) return (12000 * bitRateKbps / sampleRate + (padding ? 1 : 0)) * 4;
  return samples * 125 * bitRateKbps / sampleRate + (padding ? 1 : 0);
}

// The same from a four-byte header.
constexpr uint32_t MPEGFrameLength(uint32_t header) {
  const TMPEGVersion version = MPEGVersionOf(header);
  const TMPEGLayer layer = MPEGLayerOf(header);
  return MPEGFrameLength(version, layer, MPEGBitRate(version, layer, MPEGBitRateIndex(header)),
                         MPEGSampleRate(version, MPEGSampleRateIndex(header)), MPEGPadding(header));
}

}  // namespace sonalyne
