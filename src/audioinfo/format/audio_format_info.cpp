/*
 * Collects a file's play time, format name, audio data size and bit rate. ReadWith first probes
 * decoding for play time and channel type, then opens the file, uses the caller's tag set or loads
 * one, and scans the tags for the audio size. The bit rate is the one the file states, or else an
 * estimate from the size and play time. Both public overloads go through ReadWith.
 */
#include "audioinfo/format/audio_format_info.h"

#include <algorithm>

#include "audioinfo/format/audio_data_size.h"
#include "audioinfo/format/bit_rate_estimate.h"
#include "audioinfo/format/bit_rate_source.h"
#include "audioinfo/format/bit_rate_text.h"
#include "audioinfo/format/decode_probe.h"
#include "audioinfo/format/format_name.h"
#include "audioinfo/format/stated_bit_rate.h"
#include "platform/io/file_stream.h"

namespace sonalyne {

namespace {

TAudioFormatInfo ReadWith(const std::filesystem::path& fileName, TTagSet* knownTags) {
  TAudioFormatInfo info;
  try {
    const TDecodeProbe probe = ProbeDecodeStream(fileName);
    info.PlayTime = probe.PlayTime;
    info.FormatName = FormatNameFor(probe.ChannelType, fileName);

    const auto file = TFileStream::Open(fileName);
    if (!file) return info;
    std::unique_ptr<TTagSet> loaded;
    // Without tags from the caller, a tag set is loaded here and owned by loaded. A failed load
    // returns only what the probe gave.
    if (!knownTags) {
      loaded = LoadTagSet(*file);
      if (!loaded) return info;
    }
    const TAudioTagScan scan = ScanAudioTags(knownTags ? *knownTags : *loaded, HasWMATags(fileName));
    info.DataSize = AudioDataSizeOf(scan);
    const TStatedBitRate stated = StatedBitRate(*file, BitRateSourceFor(fileName), &scan);
    // A stated rate of 0 or less falls back to the estimate.
    info.BitRateKbps = stated.Kbps > 0 ? stated.Kbps : EstimateBitRate(info.DataSize, info.PlayTime);
    // The estimate is always marked approximate, while a stated rate keeps its own flag.
    info.BitRateText = BitRateText(info.BitRateKbps, stated.Kbps > 0 ? stated.Approximate : true);
    // The clamp comes after the text is built, so the text sees the unclamped value.
    info.BitRateKbps = std::max<int64_t>(0, info.BitRateKbps);
  } catch (...) {
    // What was found before the failure stands; the rest keeps its failure value.
  }
  return info;
}

}  // namespace

TAudioFormatInfo ReadAudioFormatInfo(const std::filesystem::path& fileName) noexcept {
  return ReadWith(fileName, nullptr);
}

TAudioFormatInfo ReadAudioFormatInfo(const std::filesystem::path& fileName, TTagSet& tags) noexcept {
  return ReadWith(fileName, &tags);
}

}  // namespace sonalyne
