#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/settings/ini_file.h"
#include "search/model/search_options.h"

namespace sonalyne {

// One audio file type a search can include.
struct TFileType {
  const char* Extension;  // as the list shows it: "*.AAC"
  const char* Description;
};

// The 27 file types in the order the settings list shows them; "File type " + n
// in the settings file counts in this order.
constexpr size_t kFileTypeCount = 27;
extern const std::array<TFileType, kFileTypeCount> kFileTypes;

// The compare options, file types and walk options as the settings file stores them. Both
// front ends read them the same way; only the window writes them.
struct TSearchSettings {
  int32_t FFTSizePosition = 0;  // 0..6: 256 x 2^position
  int32_t AllowedFrequencyVariation = 12;
  int32_t AllowedFrameVariation = 0;
  int32_t DifferenceTolerancePercent = 33;
  bool PlaytimeLimit = true;
  int32_t PlaytimeLimitSeconds = 2;
  int32_t MinimumPlaytime = 15;
  bool TrimSilence = false;
  bool AcousticMatch = true;
  int32_t AcousticMinimumSimilarity = 80;  // percent
  // Compare only the pairs an index of the acoustic fingerprints finds
  // likely to match (see TSearchOptions::FastCompare).
  bool FastCompare = false;
  std::array<bool, kFileTypeCount> FileTypes = MakeAllEnabled();
  // The file walk follows symbolic links to files and folders.
  bool FollowSymbolicLinks = false;
  // Searches keep what they computed of each file in the fingerprint cache
  // and reuse it while the file is unchanged.
  bool KeepFingerprints = true;
  // Two folders are the same album when at least this share of the smaller
  // one's audio files have a duplicate in the other (percent).
  int32_t AlbumMatchPercent = 80;
  // The file types to keep first when copies are marked, best first
  // ("flac", "opus", ...); empty: the quality rules alone decide.
  std::vector<std::string> PreferredFormats;

  // The options a search runs with (debug mode off).
  TSearchOptions Options() const;
  // ".MP3", ".FLAC", ... for every enabled type, in list order.
  std::vector<std::string> EnabledExtensions() const;

 private:
  static constexpr std::array<bool, kFileTypeCount> MakeAllEnabled() {
    std::array<bool, kFileTypeCount> all{};
    for (bool& b : all)
      b = true;
    return all;
  }
};

// Ranges of the settings, as the dialog's controls have them.
struct TSettingRange {
  int32_t Min;
  int32_t Max;
};
constexpr TSettingRange kFrequencyVariationRange{0, 500};
constexpr TSettingRange kFrameVariationRange{0, 5};
constexpr TSettingRange kDifferenceToleranceRange{0, 50};
constexpr TSettingRange kPlaytimeLimitRange{1, 60};
constexpr TSettingRange kMinimumPlaytimeRange{10, 60};
constexpr TSettingRange kAcousticSimilarityRange{60, 99};
constexpr TSettingRange kAlbumMatchRange{50, 100};

// Reads the settings: a missing key or one that is not a number keeps the
// value given in `defaults`, a number beyond its range the nearest end; frame
// variation and tolerance only from a file of layout version 2 or later; a
// stored FFT size outside the list selects its first entry; preferred formats
// that are no file type are left out.
TSearchSettings ReadSearchSettings(const TIniFile& ini, const TSearchSettings& defaults = TSearchSettings());

// Writes the settings in the order the settings dialog saves them, with the
// layout version 2; the acoustic match in a section of its own, then whether
// fingerprints are kept, then the album match and the preferred formats.
void WriteSearchSettings(TIniFile& ini, const TSearchSettings& settings);

}  // namespace sonalyne
