/*
 * Moves analysis results between a decode record and its cache entry, and builds the key that
 * records which decode settings produced them. CachedFileOf copies a record into an entry, and
 * FillRecord restores an entry into a record. CacheSettingsKey writes the settings key and
 * SettingsKeyTrimsSilence reads it.
 */
#include "search/cache/cached_file.h"

namespace sonalyne {
namespace {

// Raised whenever the stored form of the fingerprints changes (the peak
// codec, the acoustic fingerprint's algorithm, the meaning of a column), so
// rows written by an older build are recomputed instead of misread.
constexpr int kFingerprintFormatVersion = 1;

}  // namespace

TCachedFile CachedFileOf(const TARObject& record, const TFileIdentity& identity) {
  TCachedFile cached;
  if (record.FileName) cached.FileName = *record.FileName;
  cached.Identity = identity;
  cached.PlayTime = record.PlayTime;
  cached.PlayTimeAbsolute = record.PlayTimeAbsolute;
  cached.DataLength = record.DataLength;
  cached.DataFrameSize = record.DataFrameSize;
  cached.ChannelInfo = record.BASSChannelInfo;
  cached.LoadedSampleRate = record.LoadedSampleRate;
  if (record.FFTFrameStatsObject)
    cached.FrameStats = std::make_unique<TFFTFrameStatsObject>(*record.FFTFrameStatsObject);
  cached.Acoustic = record.AcousticFingerprint;
  return cached;
}

void FillRecord(const TCachedFile& cached, bool wantAcoustic, TARObject& record) {
  // Swapping with an empty vector releases the sample buffer's memory, which clear() would keep
  // allocated.
  std::vector<float>().swap(record.Data);
  record.PlayTime = cached.PlayTime;
  record.PlayTimeAbsolute = cached.PlayTimeAbsolute;
  record.DataLength = cached.DataLength;
  record.DataFrameSize = cached.DataFrameSize;
  record.BASSChannelInfo = cached.ChannelInfo;
  record.LoadedSampleRate = cached.LoadedSampleRate;
  record.FFTFrameStatsObject =
      cached.FrameStats ? std::make_unique<TFFTFrameStatsObject>(*cached.FrameStats) : nullptr;
  // Without wantAcoustic, the record gets an empty default fingerprint.
  record.AcousticFingerprint = wantAcoustic ? cached.Acoustic : TAcousticFingerprint();
}

std::string CacheSettingsKey(const TARDecodeSettings& settings) {
  // Example: FFT size 4096, rate 11025 and trimming on give "fft=4096 rate=11025 trim=1 format=1".
  return "fft=" + std::to_string(settings.FFTSize) + " rate=" + std::to_string(settings.SampleRate) +
         " trim=" + (settings.TrimSilence ? "1" : "0") +
         " format=" + std::to_string(kFingerprintFormatVersion);
}

bool SettingsKeyTrimsSilence(const std::string& settingsKey) {
  // The surrounding spaces depend on the layout above, where trim sits between rate and format.
  return settingsKey.find(" trim=1 ") != std::string::npos;
}

}  // namespace sonalyne
