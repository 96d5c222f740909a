#pragma once

#include <cstdint>
#include <string>

#include "search/fingerprint/decode_settings.h"
#include "search/model/audio_object.h"
#include "search/text/text.h"

namespace sonalyne {

// Why decoding a file failed, in a few words for a person ("cannot open
// (Permission denied)", "not an audio stream", "decoder error at 01:23"), or
// empty when it did not fail; a file that decoded to an end before the one
// its header states fails with "decoded only to 00:05". `code` is what the decode step returned for
// `record`. Call it on the thread that decoded, right after the decode step
// and with the audio error cleared before it: an open that failed is
// described by the audio layer's last error of this thread.
TText DecodeFailureReason(int32_t code, const TARObject& record, const TARDecodeSettings& settings);

// Whether a file decoded to its end holds clearly less audio than its header
// states: at least 2 seconds and 3 % missing (encoder padding and rounding
// of the stated length stay far below both).
inline constexpr double kPartlyDecodedMissingSeconds = 2;
inline constexpr double kPartlyDecodedMissingShare = 0.03;
bool DecodedOnlyPartly(double decodedSeconds, double statedSeconds);

// A position in a file as minutes and seconds ("01:23"), with hours before
// them from an hour on ("1:02:03").
std::string PositionText(double seconds);

}  // namespace sonalyne
