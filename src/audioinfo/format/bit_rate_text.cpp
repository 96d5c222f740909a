#include "audioinfo/format/bit_rate_text.h"

#include "audioinfo/format/audio_data_size.h"
#include "audioinfo/format/bit_rate_estimate.h"
#include "audioinfo/format/bit_rate_source.h"
#include "audioinfo/format/stated_bit_rate.h"
#include "platform/io/file_stream.h"

namespace sonalyne {

std::string BitRateText(int64_t kbps, bool approximate) {
  if (kbps <= 0) return {};
  std::string text = approximate ? "~" : "";
  text.append(std::to_string(kbps)).append(" kbps");
  return text;
}

std::string AudioBitRateText(const std::filesystem::path& fileName, double playtime) noexcept {
  try {
    const TBitRateSource source = BitRateSourceFor(fileName);
    const auto file = TFileStream::Open(fileName);
    // Nothing to parse and no audio bytes to estimate from.
    if (!file) return {};
    const TStatedBitRate stated = StatedBitRate(*file, source, nullptr);
    if (stated.Kbps > 0) return BitRateText(stated.Kbps, stated.Approximate);
    // The tags are read only when the estimate needs the audio size.
    const auto tags = LoadTagSet(*file);
    const int64_t audioBytes = tags ? AudioDataSizeOf(ScanAudioTags(*tags, HasWMATags(fileName))) : 0;
    return BitRateText(EstimateBitRate(audioBytes, playtime), true);
  } catch (...) {
    return {};
  }
}

}  // namespace sonalyne
