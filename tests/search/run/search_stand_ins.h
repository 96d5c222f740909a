#pragma once

#include <atomic>
#include <cstdint>

#include "search/compare/compact_peaks.h"
#include "search/compare/compare_settings.h"
#include "search/fingerprint/audio_decoder.h"
#include "search/fingerprint/decode_result.h"
#include "search/model/search_records.h"

namespace sonalyne::test {

// A stand-in decoder: a test file's text says its playtime and its peaks
// ("t=30 p=5,5,6"), so searches run in milliseconds and their groups are known.
int32_t DecodeTestFile(TARObject& record, const TARDecodeSettings& settings,
                       const std::atomic<bool>* terminate);

// A stand-in frame compare: two files match when their peaks are equal.
int32_t CompareEqualPeaks(const TCompactPeaks& a, const TCompactPeaks& b, const TARCompareSettings& settings,
                          TARCompareResult& result);

// A stand-in tag reader: "artist=A title=T" in a test file's text.
void ReadTestTags(TMetaDatas& metaDatas);

}  // namespace sonalyne::test
