/*
 * Maps a file's upper-cased extension to the parser that states its bit rate by a linear walk over
 * a fixed table; an extension the table does not list falls through to Estimate.
 */
#include "audioinfo/format/bit_rate_source.h"

#include <array>
#include <string_view>

#include "audioinfo/format/file_extension.h"

namespace sonalyne {
namespace {

struct TExtensionSource {
  std::string_view Extension;
  TBitRateSource Source;
};

// The extensions are stored in upper case because UpperCaseFileExtension upper-cases the name's
// extension before the comparison; a lower-case entry here would never match.
constexpr std::array<TExtensionSource, 14> kExtensionSources = {{
    {".MPG", TBitRateSource::MPEG},
    {".MPA", TBitRateSource::MPEG},
    {".MP1", TBitRateSource::MPEG},
    {".MP2", TBitRateSource::MPEG},
    {".MP3", TBitRateSource::MPEG},
    {".WAV", TBitRateSource::Wave},
    {".WAVE", TBitRateSource::Wave},
    {".AAC", TBitRateSource::AAC},
    {".MP4", TBitRateSource::AAC},
    {".M4A", TBitRateSource::AAC},
    {".M4B", TBitRateSource::AAC},
    {".AC3", TBitRateSource::AC3},
    {".WMA", TBitRateSource::WMA},
    {"", TBitRateSource::Estimate},
}};

}  // namespace

TBitRateSource BitRateSourceFor(const std::filesystem::path& fileName) {
  const std::string extension = UpperCaseFileExtension(fileName);
  for (const TExtensionSource& entry : kExtensionSources) {
    if (entry.Extension == extension) return entry.Source;
  }
  return TBitRateSource::Estimate;
}

}  // namespace sonalyne
