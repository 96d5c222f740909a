#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "search/cache/file_identity.h"
#include "search/fingerprint/decode_settings.h"
#include "search/model/audio_object.h"
#include "search/results/file_details.h"

namespace sonalyne {

// Everything stage 1 produced for one file, as the cache keeps it: enough to
// fill the file's record and per-file tables without opening the file.
struct TCachedFile {
  std::filesystem::path FileName;
  TFileIdentity Identity;

  double PlayTime = 0;
  double PlayTimeAbsolute = 0;
  int64_t DataLength = 0;
  int64_t DataFrameSize = 0;
  TSourceChannelInfo ChannelInfo;
  uint32_t LoadedSampleRate = 0;
  // Null when the decoder made no peak fingerprint.
  PFFTFrameStatsObject FrameStats;
  // The peaks and the acoustic items were left in the row (read for the
  // file's facts alone): FrameStats holds the summary without the frames,
  // whose number is PeakFrames. Such a file is never stored again as it is.
  bool FingerprintsInRow = false;
  int64_t PeakFrames = 0;
  // The acoustic fingerprint was asked for when the file was decoded (it may
  // still be empty for very short audio).
  bool HasAcoustic = false;
  TAcousticFingerprint Acoustic;

  // Empty when the content was not hashed (no other file had its size then).
  std::string Hash;
  std::string Artist;
  std::string Title;
  // What the results list shows, when it was read with the rest.
  std::optional<TFileDetails> Details;
};

// The cache's copy of a decoded record.
TCachedFile CachedFileOf(const TARObject& record, const TFileIdentity& identity);

// Fills a record as decoding would have; the acoustic fingerprint only when
// the search uses it. The cached file stays as it was.
void FillRecord(const TCachedFile& cached, bool wantAcoustic, TARObject& record);

// The part of the decode settings the fingerprints depend on, with the
// stored format's version: rows of another key are never used. Tolerances
// and the other compare settings are not in it, so changing them keeps the
// cache.
std::string CacheSettingsKey(const TARDecodeSettings& settings);
// Whether the rows of a settings key were made with silence trimmed.
bool SettingsKeyTrimsSilence(const std::string& settingsKey);

}  // namespace sonalyne
