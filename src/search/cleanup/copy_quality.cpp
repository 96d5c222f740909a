/*
 * Turns a file's details into the facts a copy is ranked by, and holds the ordered rules that rank
 * two copies. QualityFactsOf gets lossless-ness from IsLosslessFormat, which looks at the format
 * name first and the extension last. CompareQuality walks the rules of QualityRules in order and
 * returns the first nonzero verdict, so each rule only breaks the ties of those before it. The
 * default rules are built once and handed out by reference.
 */
#include "search/cleanup/copy_quality.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string_view>

#include "platform/text/text_encoding.h"

namespace sonalyne {
namespace {

// Format names the details give for lossless audio.
constexpr std::array<std::string_view, 9> kLosslessNames = {"Free Lossless Audio Codec",
                                                            "Free Lossless Audio Codec in OGG Container",
                                                            "WAV PCM",
                                                            "WAV Float",
                                                            "Audio Interchange File",
                                                            "Monkey's Audio",
                                                            "WavPack",
                                                            "True Audio Codec",
                                                            "Apple Lossless"};
// Names that say the audio is lossy whatever the extension claims (an MP3
// stream in a WAV file stays an MP3 stream).
constexpr std::array<std::string_view, 10> kLossyNames = {"MPEG I Layer",
                                                          "Ogg Vorbis",
                                                          "Windows Media Audio",
                                                          "Advanced Audio Coding",
                                                          "MPEG 4",
                                                          "Opus",
                                                          "Musepack",
                                                          "Speex",
                                                          "Dolby Digital",
                                                          "OptimFROG"};
// Compared with the extension upper-cased, so ".flac" matches too; consulted only when the format
// name is on neither list.
constexpr std::array<std::string_view, 11> kLosslessExtensions = {
    ".FLAC", ".FLA", ".FLC", ".WAV", ".AIF", ".AIFF", ".AIFC", ".APE", ".WV", ".TTA", ".ALAC"};

// Counts the filled tags among artist, title and album, 0 to 3: artist and title filled with no
// album gives 2.
int32_t Filled(const TFileDetails& details) {
  return static_cast<int32_t>(!details.Artist.empty()) + static_cast<int32_t>(!details.Title.empty()) +
         static_cast<int32_t>(!details.Album.empty());
}

// Negative when the larger value is a's.
template <typename TValue>
int LargerFirst(const TValue& a, const TValue& b) {
  // For bool facts true is the larger value, so the copy with the flag set comes first:
  // LargerFirst(true, false) is -1.
  return a > b ? -1 : (b > a ? 1 : 0);
}

// Copies of one recording differ by a few milliseconds of decoder padding;
// only a whole second more is a longer playtime.
int64_t WholeSeconds(double seconds) {
  // 241.98 and 241.02 seconds both give 241 and tie; a NaN or infinite playtime counts as 0
  // seconds.
  return std::isfinite(seconds) ? static_cast<int64_t>(std::floor(seconds)) : 0;
}

}  // namespace

bool IsLosslessFormat(const std::string& formatName, const std::filesystem::path& fileName) {
  // The lossless names must match the whole format name.
  if (std::find(kLosslessNames.begin(), kLosslessNames.end(), formatName) != kLosslessNames.end())
    return true;
  // Lossy names match as prefixes, so "MPEG I Layer 3" is lossy; this answer wins over a lossless
  // extension such as ".WAV".
  for (const std::string_view lossy : kLossyNames)
    if (formatName.rfind(lossy, 0) == 0) return false;
  // Reached only when the name is on neither list, e.g. for an unreadable file whose format is its
  // extension.
  const std::string extension = UpperCaseAscii(fileName.extension().native());
  return std::find(kLosslessExtensions.begin(), kLosslessExtensions.end(), extension) !=
         kLosslessExtensions.end();
}

TQualityFacts QualityFactsOf(const TFileDetails& details) {
  TQualityFacts facts;
  facts.FileName = details.FileName;
  facts.Format = details.Format;
  // Lossless is the one fact derived here; the others are copied from the details as they are.
  facts.Lossless = IsLosslessFormat(details.Format, details.FileName);
  facts.BitRate = details.BitRateValue;
  facts.PlayTime = details.PlayTime;
  facts.TagsFilled = Filled(details);
  facts.HasCover = details.HasCover;
  facts.ModifiedNs = details.ModifiedNs;
  return facts;
}

const std::vector<TQualityRule>& QualityRules() {
  // A function-local static, built on the first call and shared by every later caller.
  static const std::vector<TQualityRule> rules = {
      [](const TQualityFacts& a, const TQualityFacts& b) { return LargerFirst(a.Lossless, b.Lossless); },
      [](const TQualityFacts& a, const TQualityFacts& b) {
        // Exactly one lossless copy is already decided by the rule before; two lossless copies tie
        // here, so bit rate ranks only two lossy ones.
        return a.Lossless || b.Lossless ? 0 : LargerFirst(a.BitRate, b.BitRate);
      },
      [](const TQualityFacts& a, const TQualityFacts& b) {
        return LargerFirst(WholeSeconds(a.PlayTime), WholeSeconds(b.PlayTime));
      },
      [](const TQualityFacts& a, const TQualityFacts& b) { return LargerFirst(a.TagsFilled, b.TagsFilled); },
      [](const TQualityFacts& a, const TQualityFacts& b) { return LargerFirst(a.HasCover, b.HasCover); },
      [](const TQualityFacts& a, const TQualityFacts& b) {
        // Arguments swapped so the shorter path wins: a of 20 bytes against b of 30 gives
        // LargerFirst(30, 20) = -1, a first.
        return LargerFirst(b.FileName.native().size(), a.FileName.native().size());
      },
      [](const TQualityFacts& a, const TQualityFacts& b) {
        // Negating the time makes the older copy the larger value; an unknown time (0 or below)
        // becomes INT64_MIN, below any known time, so it loses as if newest, and two unknown times
        // tie.
        const auto age = [](const TQualityFacts& c) { return c.ModifiedNs > 0 ? -c.ModifiedNs : INT64_MIN; };
        return LargerFirst(age(a), age(b));
      },
  };
  return rules;
}

int CompareQuality(const TQualityFacts& a, const TQualityFacts& b, const std::vector<TQualityRule>& rules) {
  // With no rules, or none that differs, the loop falls through to 0.
  for (const TQualityRule& rule : rules)
    if (const int order = rule(a, b); order != 0) return order;
  return 0;
}

}  // namespace sonalyne
