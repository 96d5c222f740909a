/*
 * Maps the search settings to and from the settings file, and to the options a search runs with.
 * Reading starts from the given defaults and replaces each field only as far as the file allows:
 * numbers are clamped to the dialog ranges, an FFT position outside the list falls back to 0, and
 * two fields are read only from files of layout version 2. The preferred-formats list is filtered
 * piece by piece. Writing stores every field and stamps layout version 2, so those two fields read
 * back from any file written here. The file-type table fixes the order the numbered file-type keys
 * follow.
 */
#include "search/settings/search_settings.h"

#include <algorithm>

#include "search/cleanup/preferred_formats.h"

namespace sonalyne {

// Index n here is both the key "File type n" in the settings file and FileTypes[n], so inserting
// or reordering entries shifts which stored flag belongs to which type.
const std::array<TFileType, kFileTypeCount> kFileTypes = {{
    {"*.AAC", "Advanced Audio Coding"},
    {"*.AC3", "Dolby Digital AC3"},
    {"*.AIF", "Audio Interchange File Format"},
    {"*.AIFC", "Audio Interchange File Format"},
    {"*.AIFF", "Audio Interchange File Format"},
    {"*.ALAC", "Apple Lossless"},
    {"*.APE", "Monkey's Audio"},
    {"*.FLA", "Free Lossless Audio Codec"},
    {"*.FLAC", "Free Lossless Audio Codec"},
    {"*.FLC", "Free Lossless Audio Codec"},
    {"*.M4A", "Advanced Audio Coding"},
    {"*.M4B", "Advanced Audio Coding"},
    {"*.MP1", "MPEG I Layer 1"},
    {"*.MP2", "MPEG I Layer 2"},
    {"*.MP3", "MPEG I Layer 3"},
    {"*.MP4", "Advanced Audio Coding"},
    {"*.MPA", "MPEG Audio"},
    {"*.MPC", "Musepack"},
    {"*.MPG", "MPEG Audio"},
    {"*.OGA", "Free Lossless Audio Codec"},
    {"*.OGG", "Ogg Vorbis"},
    {"*.OPUS", "Opus Interactive Audio Codec"},
    {"*.SPX", "Speex"},
    {"*.TTA", "True Audio Codec"},
    {"*.WAV", "Microsoft WAVE"},
    {"*.WMA", "Windows Media Audio"},
    {"*.WV", "WavPack"},
}};

namespace {

constexpr const char* kCompareOptions = "Compare options";
constexpr const char* kOptions = "Options";
constexpr const char* kFollowSymbolicLinks = "Follow symbolic links";
constexpr const char* kAcousticMatch = "Acoustic match";
constexpr const char* kKeepFingerprints = "Keep fingerprints between searches";
constexpr const char* kCleanUp = "Clean-up";
constexpr const char* kAlbumMatch = "Album match";
constexpr const char* kPreferredFormats = "Preferred formats";

// A stored list is read as far as it makes sense: names that are no file
// type are left out, not the whole list.
std::vector<std::string> ReadPreferredFormats(const TIniFile& ini, const std::vector<std::string>& defaults) {
  // The fallback is the defaults list in its stored text form, so a missing key goes through the
  // same filtering below.
  const std::string text = ini.ReadString(kCleanUp, kPreferredFormats, PreferredFormatsText(defaults));
  std::vector<std::string> names;
  size_t start = 0;
  // The <= test also parses the piece after the last comma. A piece counts only when
  // ParsePreferredFormats accepts it and yields a name, and only that first name is taken. A name
  // already kept is skipped, so "flac,flac,opus" gives flac then opus.
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    std::vector<std::string> one;
    std::string error;
    if (ParsePreferredFormats(std::string_view(text).substr(start, end - start), one, error) &&
        !one.empty() && std::find(names.begin(), names.end(), one.front()) == names.end())
      names.push_back(one.front());
    // After the last piece, end equals text.size(), so start passes the size and the loop stops.
    start = end + 1;
  }
  return names;
}

int32_t ReadInRange(const TIniFile& ini, const char* key, int32_t defaultValue, TSettingRange range,
                    const char* section = kCompareOptions) {
  // The clamp applies to the fallback as well, so the result always lies in the range. For
  // example, a stored minimum playtime of 5 with range 10..60 reads as 10, and 75 reads as 60.
  return std::clamp(ini.ReadInteger(section, key, defaultValue), range.Min, range.Max);
}

}  // namespace

TSearchOptions TSearchSettings::Options() const {
  TSearchOptions options;
  // The stored value is a list position, and FFTSizeAtPosition turns it into the size the search
  // uses.
  options.FFTSize = FFTSizeAtPosition(FFTSizePosition);
  options.AllowedFrequencyVariation = AllowedFrequencyVariation;
  options.AllowedFrameVariation = AllowedFrameVariation;
  // Percent becomes a fraction here; the default 33 gives 0.33.
  options.DifferenceTolerance = DifferenceTolerancePercent / 100.0;
  options.PlaytimeLimit = PlaytimeLimit;
  // After ReadSearchSettings, these two lie in 1..60 and 10..60, so the unsigned casts see
  // positive values.
  options.PlaytimeLimitSeconds = static_cast<uint32_t>(PlaytimeLimitSeconds);
  options.MinimumPlaytime = static_cast<uint32_t>(MinimumPlaytime);
  options.TrimSilence = TrimSilence;
  options.AcousticMatch = AcousticMatch;
  options.AcousticMinimumSimilarity = AcousticMinimumSimilarity;
  options.FastCompare = FastCompare;
  return options;
}

std::vector<std::string> TSearchSettings::EnabledExtensions() const {
  std::vector<std::string> extensions;
  for (size_t n = 0; n < kFileTypeCount; ++n)
    if (FileTypes[n]) extensions.emplace_back(kFileTypes[n].Extension + 1);
  return extensions;
}

TSearchSettings ReadSearchSettings(const TIniFile& ini, const TSearchSettings& defaults) {
  TSearchSettings settings = defaults;
  for (size_t n = 0; n < kFileTypeCount; ++n)
    settings.FileTypes[n] =
        ini.ReadBool("File types", "File type " + std::to_string(n), defaults.FileTypes[n]);
  // Unlike the clamped fields, a position outside the list does not move to the nearest end; a
  // stored 9 selects position 0.
  const int32_t position = ini.ReadInteger(kCompareOptions, "FFT size", defaults.FFTSizePosition);
  // The search needs one of the seven sizes.
  settings.FFTSizePosition = position >= 0 && position < kFFTSizeCount ? position : 0;
  settings.AllowedFrequencyVariation = ReadInRange(
      ini, "Allowed frequency variation", defaults.AllowedFrequencyVariation, kFrequencyVariationRange);
  // A file without the version key counts as version 1 and keeps the defaults for frame variation
  // and tolerance.
  if (ini.ReadInteger("Misc", "Ini version", 1) > 1) {
    settings.AllowedFrameVariation =
        ReadInRange(ini, "Allowed frame variation", defaults.AllowedFrameVariation, kFrameVariationRange);
    settings.DifferenceTolerancePercent = ReadInRange(
        ini, "Allowed difference tolerance", defaults.DifferenceTolerancePercent, kDifferenceToleranceRange);
  }
  settings.PlaytimeLimit = ini.ReadBool(kCompareOptions, "Playtime limit", defaults.PlaytimeLimit);
  settings.PlaytimeLimitSeconds =
      ReadInRange(ini, "Playtime limit value", defaults.PlaytimeLimitSeconds, kPlaytimeLimitRange);
  settings.MinimumPlaytime =
      ReadInRange(ini, "Playtime minimum value", defaults.MinimumPlaytime, kMinimumPlaytimeRange);
  settings.TrimSilence =
      ini.ReadBool(kCompareOptions, "Trim beginning and end silence", defaults.TrimSilence);
  settings.FollowSymbolicLinks = ini.ReadBool(kOptions, kFollowSymbolicLinks, defaults.FollowSymbolicLinks);
  settings.AcousticMatch = ini.ReadBool(kAcousticMatch, "Enabled", defaults.AcousticMatch);
  settings.KeepFingerprints = ini.ReadBool(kOptions, kKeepFingerprints, defaults.KeepFingerprints);
  settings.AcousticMinimumSimilarity =
      ReadInRange(ini, "Minimum similarity", defaults.AcousticMinimumSimilarity, kAcousticSimilarityRange,
                  kAcousticMatch);
  settings.FastCompare = ini.ReadBool(kAcousticMatch, "Fast compare", defaults.FastCompare);
  settings.AlbumMatchPercent =
      ReadInRange(ini, kAlbumMatch, defaults.AlbumMatchPercent, kAlbumMatchRange, kCleanUp);
  // Unlike the numbers, this list is never clamped; unknown names are dropped, and an empty result
  // stays empty.
  settings.PreferredFormats = ReadPreferredFormats(ini, defaults.PreferredFormats);
  return settings;
}

void WriteSearchSettings(TIniFile& ini, const TSearchSettings& settings) {
  for (size_t n = 0; n < kFileTypeCount; ++n)
    ini.WriteBool("File types", "File type " + std::to_string(n), settings.FileTypes[n]);
  ini.WriteInteger(kCompareOptions, "FFT size", settings.FFTSizePosition);
  ini.WriteInteger(kCompareOptions, "Allowed frequency variation", settings.AllowedFrequencyVariation);
  ini.WriteInteger(kCompareOptions, "Allowed frame variation", settings.AllowedFrameVariation);
  ini.WriteInteger(kCompareOptions, "Allowed difference tolerance", settings.DifferenceTolerancePercent);
  ini.WriteBool(kCompareOptions, "Playtime limit", settings.PlaytimeLimit);
  ini.WriteInteger(kCompareOptions, "Playtime limit value", settings.PlaytimeLimitSeconds);
  ini.WriteInteger(kCompareOptions, "Playtime minimum value", settings.MinimumPlaytime);
  // Writing version 2 here, together with both fields above, means a file written by this function
  // always has them read back.
  ini.WriteInteger("Misc", "Ini version", 2);
  ini.WriteBool(kCompareOptions, "Trim beginning and end silence", settings.TrimSilence);
  ini.WriteBool(kOptions, kFollowSymbolicLinks, settings.FollowSymbolicLinks);
  ini.WriteBool(kAcousticMatch, "Enabled", settings.AcousticMatch);
  ini.WriteInteger(kAcousticMatch, "Minimum similarity", settings.AcousticMinimumSimilarity);
  ini.WriteBool(kAcousticMatch, "Fast compare", settings.FastCompare);
  ini.WriteBool(kOptions, kKeepFingerprints, settings.KeepFingerprints);
  ini.WriteInteger(kCleanUp, kAlbumMatch, settings.AlbumMatchPercent);
  ini.WriteString(kCleanUp, kPreferredFormats, PreferredFormatsText(settings.PreferredFormats));
}

}  // namespace sonalyne
