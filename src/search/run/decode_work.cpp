#include "search/run/decode_work.h"

#include <array>
#include <string_view>

#include "platform/text/text_encoding.h"

namespace sonalyne {
namespace {

struct TTypicalRate {
  std::string_view Extension;
  double BytesPerSecond;
};

// What a second of audio usually takes in each format: CD audio
// uncompressed, about 60 % of it for lossless compression, common bit rates
// for the lossy formats.
constexpr double kUncompressed = 176400;
constexpr double kLosslessCompressed = 110000;
constexpr std::array<TTypicalRate, 18> kTypicalRates = {{
    {".WAV", kUncompressed},
    {".AIF", kUncompressed},
    {".AIFF", kUncompressed},
    {".AIFC", kUncompressed},
    {".FLAC", kLosslessCompressed},
    {".FLA", kLosslessCompressed},
    {".FLC", kLosslessCompressed},
    {".OGA", kLosslessCompressed},
    {".APE", kLosslessCompressed},
    {".WV", kLosslessCompressed},
    {".TTA", kLosslessCompressed},
    {".ALAC", kLosslessCompressed},
    {".M4A", 32000},
    {".OPUS", 16000},
    {".SPX", 4000},
    {".MP2", 24000},
    {".MP1", 48000},
    {".AC3", 48000},
}};
// MP3, AAC, Vorbis, WMA, Musepack and the rest: about 192 kbit/s.
constexpr double kLossy = 24000;

}  // namespace

double EstimatedAudioSeconds(const std::filesystem::path& fileName, int64_t bytes) {
  if (bytes <= 0) return 0;
  const std::string extension = UpperCaseAscii(fileName.extension().native());
  double rate = kLossy;
  for (const TTypicalRate& typical : kTypicalRates)
    if (typical.Extension == extension) rate = typical.BytesPerSecond;
  return static_cast<double>(bytes) / rate;
}

}  // namespace sonalyne
