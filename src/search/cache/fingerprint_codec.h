#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "search/model/audio_object.h"

namespace sonalyne {

// The compact stored form of the peak fingerprint. Every peak is the
// frequency of one of `bins` FFT bins at `rate`, so the bin's number says it
// all: one byte per frame up to 256 bins (FFT sizes 256 and 512), two bytes
// up to 65536; peaks that are not bin frequencies (or sizes beyond that) keep
// their four-byte values. The bytes are then compressed: a first byte gives
// the width, a zlib stream the frames.
std::vector<uint8_t> EncodePeaks(const TFFTFrameStats& peaks, int64_t bins, uint32_t rate);

// The peaks back from their stored form; false for data that is damaged or
// does not hold exactly `count` frames.
bool DecodePeaks(const std::vector<uint8_t>& stored, int64_t count, int64_t bins, uint32_t rate,
                 TFFTFrameStats& peaks);

// The bins of peaks stored a byte a frame, as stored (no frequencies made);
// false when they were stored otherwise, are damaged or are not exactly
// `count` frames. The bins are not checked against the spectrum's size.
bool DecodePeakBins(std::span<const uint8_t> stored, int64_t count, std::vector<uint8_t>& bins);

// The acoustic fingerprint's items, compressed.
std::vector<uint8_t> EncodeAcoustic(const TAcousticFingerprint& items);
// False for damaged data or more than `limit` items.
bool DecodeAcoustic(const std::vector<uint8_t>& stored, size_t limit, TAcousticFingerprint& items);

}  // namespace sonalyne
