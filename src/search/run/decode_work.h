#pragma once

#include <cstdint>
#include <filesystem>

namespace sonalyne {

// About how many seconds of audio a file of `bytes` bytes holds, judged by
// its extension alone (before it is opened): the work of decoding a file and
// fingerprinting it follows its audio, not its bytes, and an uncompressed
// file holds five to ten times the bytes of a lossy one per second. 0 for a
// missing file.
double EstimatedAudioSeconds(const std::filesystem::path& fileName, int64_t bytes);

}  // namespace sonalyne
