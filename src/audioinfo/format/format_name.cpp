/*
 * Turns a channel type code into the text of the format column. It looks the code up in a table
 * first, and for a code the table lacks it falls back to the file's extension in ASCII upper case.
 * AudioFormatName feeds it the channel type from one pre-scanned decoding stream.
 */
#include "audioinfo/format/format_name.h"

#include <array>
#include <string_view>

#include "audioinfo/format/decode_probe.h"
#include "audioinfo/format/file_extension.h"
#include "platform/audio/channel_type.h"
#include "platform/text/text_encoding.h"

namespace sonalyne {
namespace {

struct TFormatName {
  uint32_t ChannelType;
  std::string_view Name;
};

// The texts of the format column, by channel type.
constexpr std::array<TFormatName, 30> kFormatNames = {{
    {kCTypeMusicMo3, "MO3 Music Module"},
    {kCTypeStreamOgg, "Ogg Vorbis"},
    {kCTypeStreamMp1, "MPEG I Layer 1"},
    {kCTypeStreamMp2, "MPEG I Layer 2"},
    {kCTypeStreamMp3, "MPEG I Layer 3"},
    {kCTypeStreamAiff, "Audio Interchange File"},
    {kCTypeStreamWma, "Windows Media Audio"},
    {kCTypeStreamWmaMp3, "Windows Media Audio MP3"},
    {kCTypeStreamWavPack, "WavPack"},
    {kCTypeStreamOptimFrog, "OptimFROG"},
    {kCTypeStreamApe, "Monkey's Audio"},
    {kCTypeStreamFlac, "Free Lossless Audio Codec"},
    {kCTypeStreamFlacOgg, "Free Lossless Audio Codec in OGG Container"},
    {kCTypeStreamMpc, "Musepack"},
    {kCTypeStreamAac, "Advanced Audio Coding"},
    {kCTypeStreamMp4, "MPEG 4"},
    {kCTypeStreamSpeex, "Speex"},
    {kCTypeStreamAlac, "Apple Lossless"},
    {kCTypeStreamTta, "True Audio Codec"},
    {kCTypeStreamAc3, "Dolby Digital AC3"},
    {kCTypeStreamOpus, "Opus Interactive Audio Codec"},
    {kCTypeStreamAdx, "ADX"},
    {kCTypeStreamAix, "AIX"},
    {kCTypeMusicMod, "Music Module"},
    {kCTypeMusicMtm, "MTM Music Module"},
    {kCTypeMusicS3m, "Scream Tracker Music Module"},
    {kCTypeMusicXm, "XM Music Module"},
    {kCTypeMusicIt, "Impule Tracker Music Module"},
    {kCTypeStreamWavPcm, "WAV PCM"},
    {kCTypeStreamWavFloat, "WAV Float"},
}};

}  // namespace

std::string FormatNameFor(uint32_t channelType, const std::filesystem::path& fileName) {
  // Linear search in which the first row with an equal code wins, so a code listed twice shows its
  // first text.
  for (const TFormatName& entry : kFormatNames) {
    if (entry.ChannelType == channelType) return std::string(entry.Name);
  }
  // For "song.m4a" the extension is ".m4a"; substr(1) drops the dot and ASCII upper-casing gives
  // "M4A".
  const std::string extension = FileExtension(fileName);
  // With no dot in the name, the column stays empty rather than showing a bare dot.
  if (extension.empty()) return {};
  // The name's bytes may be in any encoding; the text shown must be UTF-8.
  return SanitizeUtf8(UpperCaseAscii(std::string_view(extension).substr(1)));
}

std::string AudioFormatName(const std::filesystem::path& fileName) noexcept {
  try {
    // A throw from the lookup or the extension step gives an empty name, not the extension rule.
    return FormatNameFor(ProbeDecodeStream(fileName).ChannelType, fileName);
  } catch (...) {
    return {};
  }
}

}  // namespace sonalyne
