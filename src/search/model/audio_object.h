#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace sonalyne {

// The peak of one FFT frame: the frequency in whole Hz of its strongest bin,
// 0 when no bin is above zero (silence).
struct TFFTFrameStat {
  int32_t PeakFreq = 0;
};

// The fingerprint: one peak per FFT frame, in time order.
using TFFTFrameStats = std::vector<TFFTFrameStat>;

struct TFFTFrameStatsObject {
  int32_t MinFreq = 0;  // smallest non-zero peak; 0 when there is none
  int32_t MaxFreq = 0;  // largest peak; 0 when there are no frames
  double FreqMean = 0;
  double FreqStdDev = 0;  // sample standard deviation; a single frame's own value
  double AmplitudeMean = 0;
  double AmplitudeStdDev = 0;
  TFFTFrameStats FFTFrameStats;
};
using PFFTFrameStatsObject = std::unique_ptr<TFFTFrameStatsObject>;

// The acoustic fingerprint: one 32-bit item of chroma features for about
// every eighth of a second of audio, in time order.
using TAcousticFingerprint = std::vector<uint32_t>;

// Channel information of a source stream as the decoder reports it.
struct TSourceChannelInfo {
  uint32_t Freq = 0;   // sample rate, Hz
  uint32_t Chans = 0;  // channels
  uint32_t Flags = 0;
  uint32_t CType = 0;  // channel type code (the format-name table's key)
  uint32_t OrigRes = 0;
};

// Everything a search keeps about one file, at the file's index in the file list.
struct TARObject {
  // Borrowed from the file list, which must not change while records exist.
  const std::filesystem::path* FileName = nullptr;
  bool FileInMemory = false;  // files are always decoded from their path
  int64_t FileInMemorySize = 0;
  // Raw spectra while decoding (DataLength x DataFrameSize magnitudes); empty
  // once the fingerprint has been extracted.
  std::vector<float> Data;
  int64_t DataFrameSize = 0;
  int64_t DataLength = 0;  // FFT frames decoded; kept after Data is released
  double PlayTime = 0;
  double PlayTimeAbsolute = 0;  // without leading and trailing silence; only when trimming
  // The playtime the file's header states; -1 when it states none. A file
  // cut short has less audio than this.
  double StatedPlayTime = -1;
  TSourceChannelInfo BASSChannelInfo;
  uint32_t LoadedSampleRate = 0;
  PFFTFrameStatsObject FFTFrameStatsObject;  // null when the file could not be decoded
  // Made from the same decoded samples as the peaks; empty when none was
  // asked for or the audio was too short for one item.
  TAcousticFingerprint AcousticFingerprint;
  void* User = nullptr;  // opaque to the engine
};

// One position at which two fingerprints agree.
struct TARResultMatch {
  double Position = 0;  // 0..100, percent of the longer fingerprint's last index
  int64_t Differences = 0;
  double MatchPercentage = 0;  // 0..1
};
using TMatches = std::vector<TARResultMatch>;

// Releases the spectra and the fingerprints of one record. Returns 0, or 1
// when a release failed (the failure is swallowed); each release is done on
// its own.
int ReleaseAudioObjectData(TARObject& object);

}  // namespace sonalyne
