/*
 * Expands a raw four-byte MPEG frame header into the quick parser's display record. The
 * mpeg_tables helpers pull out its bit fields, the fields are mapped to short texts, and the frame
 * length is derived from the bit rate, the sample rate and the padding bit. A zero header stands
 * for one that could not be read and returns the record untouched.
 */
#include "audioinfo/mpeg/mp3_stream_header.h"

#include "tags/mpeg/mpeg_tables.h"

namespace sonalyne {
namespace {

const char* VersionText(TMPEGVersion version) {
  switch (version) {
    case TMPEGVersion::tmpegv1:
      return "1";
    case TMPEGVersion::tmpegv2:
      return "2";
    case TMPEGVersion::tmpegv25:
      return "2.5";
    default:
      return "unknown";
  }
}

const char* LayerText(TMPEGLayer layer) {
  switch (layer) {
    case TMPEGLayer::tmpegl1:
      return "1";
    case TMPEGLayer::tmpegl2:
      return "2";
    case TMPEGLayer::tmpegl3:
      return "3";
    default:
      return "unknown";
  }
}

std::string ChannelText(uint32_t header) {
  switch (MPEGChannelModeOf(header)) {
    case TMPEGChannelMode::tmpegcmStereo:
      return "Stereo";
    case TMPEGChannelMode::tmpegcmJointStereo: {
      static constexpr const char* kExtensions[] = {"", " (Intens.)", " (MS)", " (Int.MS)"};
      // The two mode-extension bits pick the suffix; bits of value 2, for example, give "J.Stereo
      // (MS)".
      return std::string("J.Stereo") + kExtensions[MPEGModeExtensionBits(header)];
    }
    case TMPEGChannelMode::tmpegcmDualChannel:
      return "DualChannel";
    default:
      return "Mono";
  }
}

const char* EmphasisText(uint32_t header) {
  static constexpr const char* kTexts[] = {"No", "50/15", "unknown", "CCITJ.17"};
  // The emphasis field is the header's low two bits: 0 gives "No" and 3 gives "CCITJ.17".
  return kTexts[header & 0x03];
}

// 64-bit arithmetic: the product of the factor and the rate must not wrap,
// whatever the tables hold.
int32_t FrameLength(TMPEGVersion version, TMPEGLayer layer, uint32_t rate, uint32_t sampleRate,
                    bool padding) {
  // An unknown sample rate gives 1 instead of dividing by zero.
  if (sampleRate == 0) return 1;
  int64_t factor = 0;
  if (version == TMPEGVersion::tmpegv1 && (layer == TMPEGLayer::tmpegl2 || layer == TMPEGLayer::tmpegl3))
    factor = 144000;
  else if ((version == TMPEGVersion::tmpegv2 || version == TMPEGVersion::tmpegv25) &&
           layer == TMPEGLayer::tmpegl3)
    factor = 72000;
  if (factor == 0) return 0;
  // Example: MPEG-1 Layer III at 128 kbit/s and 44100 Hz gives 144000 * 128 / 44100 = 417 after
  // truncation, or 418 with the padding bit.
  return static_cast<int32_t>(factor * rate / sampleRate + (padding ? 1 : 0));
}

}  // namespace

TMP3StreamHeader DecodeMP3StreamHeader(uint32_t header, int64_t position) {
  TMP3StreamHeader result;
  if (header == 0) return result;
  const TMPEGVersion version = MPEGVersionOf(header);
  const TMPEGLayer layer = MPEGLayerOf(header);
  result.Position = position;
  result.Header = header;
  result.MPGver = VersionText(version);
  result.MPGlayer = LayerText(layer);
  result.MPGCRC = MPEGHasCRC(header);
  result.MPGrate = MPEGBitRate(version, layer, MPEGBitRateIndex(header));
  result.MPGsmpl = MPEGSampleRate(version, MPEGSampleRateIndex(header));
  result.MPGpad = MPEGPadding(header);
  result.MPGpriv = MPEGPrivate(header);
  result.MPGchan = ChannelText(header);
  result.MPGcopy = MPEGCopyrighted(header);
  result.MPGorig = MPEGOriginal(header);
  result.MPGemp = EmphasisText(header);
  result.FrameLen = FrameLength(version, layer, result.MPGrate, result.MPGsmpl, result.MPGpad);
  return result;
}

}  // namespace sonalyne
