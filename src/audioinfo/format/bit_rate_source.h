#pragma once

#include <filesystem>

namespace sonalyne {

// Which parser states the bit rate of a file, chosen by its extension.
enum class TBitRateSource {
  Estimate,  // none: the rate is estimated from the audio size and playtime
  MPEG,      // the quick MPEG parser
  Wave,      // the WAV "fmt " chunk
  AAC,       // the raw AAC parser
  AC3,       // the AC-3 parser
  WMA,       // the WMA attributes
};

// The source for the file's extension, compared after full Unicode
// upper-casing.
TBitRateSource BitRateSourceFor(const std::filesystem::path& fileName);

}  // namespace sonalyne
