/*
 * Turns peak and acoustic fingerprints into stored blobs and back, each blob being one width byte
 * followed by a zlib stream of little-endian values. Peaks are written as bin numbers when every
 * peak frequency maps exactly onto a bin through BinToFrequency, so one or two bytes a frame
 * suffice; otherwise all peaks keep four-byte frequencies. Decoding checks the width, the frame
 * count and the inflated length, and rebuilds frequencies from bins with the same BinToFrequency,
 * so decoding returns the peak frequencies that were encoded. DecodePeakBins hands back one-byte
 * bins without making frequencies.
 */
#include "search/cache/fingerprint_codec.h"

#include <cmath>
#include <limits>
#include <span>

#include "platform/compression/deflate.h"
#include "platform/compression/inflate.h"
#include "search/fingerprint/peak_extraction.h"

namespace sonalyne {
namespace {

// Appends the low `width` bytes of value, lowest first: 300 with width 2 appends 44, then 1.
void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int width) {
  for (int b = 0; b < width; ++b)
    out.push_back(static_cast<uint8_t>(value >> (8 * b)));
}

// Reads `width` bytes, lowest first: 44 and 1 with width 2 give 44 + 1·256 = 300.
uint32_t GetLittleEndian(const uint8_t* bytes, int width) {
  uint32_t value = 0;
  for (int b = 0; b < width; ++b)
    value |= uint32_t{bytes[b]} << (8 * b);
  return value;
}

// The bin whose frequency is `frequency`, or -1 when none is.
int64_t BinOfFrequency(int32_t frequency, int64_t bins, uint32_t rate) {
  // A rate below 2 would make the divisor rate / 2 zero. That division is on integers, so a rate
  // of 44101 divides by 22050.
  if (frequency < 0 || rate < 2) return -1;
  // With 256 bins at 44100: 11025 · 256 / 22050 = 128, kept only if BinToFrequency(128, 256,
  // 44100) gives 11025 back.
  const double estimate = static_cast<double>(frequency) * static_cast<double>(bins) / (rate / 2);
  const auto bin = static_cast<int64_t>(std::llround(estimate));
  // The rounding of BinToFrequency is the reference: the guess must map back.
  if (bin < 0 || bin >= bins) return -1;
  return BinToFrequency(static_cast<int32_t>(bin), static_cast<int32_t>(bins), rate) == frequency ? bin : -1;
}

// An empty result when deflation fails, which DecodePeaks and DecodeAcoustic reject as empty data.
std::vector<uint8_t> Compressed(uint8_t width, const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> packed;
  if (!DeflateZlib(raw, packed)) return {};
  std::vector<uint8_t> stored;
  stored.reserve(packed.size() + 1);
  stored.push_back(width);
  stored.insert(stored.end(), packed.begin(), packed.end());
  return stored;
}

}  // namespace

std::vector<uint8_t> EncodePeaks(const TFFTFrameStats& peaks, int64_t bins, uint32_t rate) {
  // 256 bins give one byte, 1024 give two; no bins or more than 65536 force four. A bin is below
  // bins, so 256 bins never exceed 255.
  int width = bins <= 0 ? 4 : bins <= 256 ? 1 : bins <= 65536 ? 2 : 4;
  std::vector<uint8_t> raw;
  if (width < 4) {
    raw.reserve(peaks.size() * static_cast<size_t>(width));
    for (const TFFTFrameStat& peak : peaks) {
      const int64_t bin = BinOfFrequency(peak.PeakFreq, bins, rate);
      // A single peak off the bin grid sends the whole fingerprint to four-byte frequencies; raw
      // is cleared below, so widths never mix.
      if (bin < 0) {
        width = 4;
        break;
      }
      PutLittleEndian(raw, static_cast<uint32_t>(bin), width);
    }
  }
  if (width == 4) {
    raw.clear();
    raw.reserve(peaks.size() * 4);
    for (const TFFTFrameStat& peak : peaks)
      PutLittleEndian(raw, static_cast<uint32_t>(peak.PeakFreq), 4);
  }
  return Compressed(static_cast<uint8_t>(width), raw);
}

bool DecodePeaks(const std::vector<uint8_t>& stored, int64_t count, int64_t bins, uint32_t rate,
                 TFFTFrameStats& peaks) {
  peaks.clear();
  if (stored.empty() || count < 0) return false;
  const int width = stored[0];
  if (width != 1 && width != 2 && width != 4) return false;
  // BinToFrequency takes int32 bin counts, so bins outside that range cannot be decoded.
  if (width < 4 && (bins <= 0 || bins > std::numeric_limits<int32_t>::max())) return false;
  // Keeps count · width, at most count · 4, from overflowing.
  if (count > std::numeric_limits<int64_t>::max() / 4) return false;
  const auto expected = static_cast<size_t>(count * width);
  std::vector<uint8_t> raw;
  // The inflated length must be exactly count · width: 1000 frames at width 2 need 2000 bytes.
  if (!InflateZlib(std::span(stored).subspan(1), expected, raw) || raw.size() != expected) return false;
  peaks.resize(static_cast<size_t>(count));
  for (size_t i = 0; i < peaks.size(); ++i) {
    const uint32_t value = GetLittleEndian(raw.data() + i * static_cast<size_t>(width), width);
    if (width == 4) {
      peaks[i].PeakFreq = static_cast<int32_t>(value);
    } else {
      // Encoding only writes bins below `bins`, so a larger value means damage.
      if (value >= bins) return false;
      peaks[i].PeakFreq = BinToFrequency(static_cast<int32_t>(value), static_cast<int32_t>(bins), rate);
    }
  }
  return true;
}

bool DecodePeakBins(std::span<const uint8_t> stored, int64_t count, std::vector<uint8_t>& bins) {
  bins.clear();
  // Only width 1 is accepted; rows stored with two or four bytes a frame fail here and are decoded
  // by DecodePeaks instead.
  if (stored.empty() || stored[0] != 1 || count < 0) return false;
  const auto expected = static_cast<size_t>(count);
  return InflateZlib(stored.subspan(1), expected, bins) && bins.size() == expected;
}

std::vector<uint8_t> EncodeAcoustic(const TAcousticFingerprint& items) {
  std::vector<uint8_t> raw;
  raw.reserve(items.size() * 4);
  for (const uint32_t item : items)
    PutLittleEndian(raw, item, 4);
  // Acoustic items always take four bytes each, under width byte 4.
  return Compressed(4, raw);
}

bool DecodeAcoustic(const std::vector<uint8_t>& stored, size_t limit, TAcousticFingerprint& items) {
  items.clear();
  // Bounds limit so that limit · 4 below cannot overflow.
  if (stored.empty() || stored[0] != 4 || limit > std::numeric_limits<size_t>::max() / 4) return false;
  std::vector<uint8_t> raw;
  // A stream whose length is not a multiple of four cannot hold whole items and counts as damaged.
  if (!InflateZlib(std::span(stored).subspan(1), limit * 4, raw) || raw.size() % 4 != 0) return false;
  items.resize(raw.size() / 4);
  for (size_t i = 0; i < items.size(); ++i)
    items[i] = GetLittleEndian(raw.data() + i * 4, 4);
  return true;
}

}  // namespace sonalyne
