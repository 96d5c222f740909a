#pragma once

#include <cstdint>

namespace sonalyne {

// Result codes of CreateAudioObject and DecodeSpectra. The load worker ignores
// them; the fingerprint and playtimes left in the record are what count.
inline constexpr int32_t kDecodeOk = 0;  // decoded to the end
// An error ended decoding early (or the caller asked it to stop): the
// fingerprint holds the frames decoded before, possibly none.
inline constexpr int32_t kDecodeError = 1;
// The file cannot be opened for decoding (no fingerprint), or the opened
// stream has no data (an empty fingerprint).
inline constexpr int32_t kDecodeCannotOpen = 3;
inline constexpr int32_t kDecodeFileMissing = 5;  // no file at the path: no fingerprint
inline constexpr int32_t kDecodeMixerFailed = 9;  // the source cannot be resampled: an empty fingerprint

}  // namespace sonalyne
