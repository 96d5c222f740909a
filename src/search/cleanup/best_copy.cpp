#include "search/cleanup/best_copy.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string_view>
#include <tuple>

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
constexpr std::array<std::string_view, 11> kLosslessExtensions = {
    ".FLAC", ".FLA", ".FLC", ".WAV", ".AIF", ".AIFF", ".AIFC", ".APE", ".WV", ".TTA", ".ALAC"};

int32_t Filled(const TFileDetails& details) {
  return static_cast<int32_t>(!details.Artist.empty()) + static_cast<int32_t>(!details.Title.empty()) +
         static_cast<int32_t>(!details.Album.empty());
}

}  // namespace

bool IsLosslessFormat(const std::string& formatName, const std::filesystem::path& fileName) {
  if (std::find(kLosslessNames.begin(), kLosslessNames.end(), formatName) != kLosslessNames.end())
    return true;
  for (const std::string_view lossy : kLossyNames)
    if (formatName.rfind(lossy, 0) == 0) return false;
  const std::string extension = UpperCaseAscii(fileName.extension().native());
  return std::find(kLosslessExtensions.begin(), kLosslessExtensions.end(), extension) !=
         kLosslessExtensions.end();
}

TCopyFacts CopyFactsOf(const TFileDetails& details, const TProtectedFolders& protectedFolders) {
  TCopyFacts facts;
  facts.FileName = details.FileName;
  facts.Protected = protectedFolders.Contains(details.FileName);
  facts.Lossless = IsLosslessFormat(details.Format, details.FileName);
  facts.BitRate = details.BitRateValue;
  facts.PlayTime = details.PlayTime;
  facts.TagsFilled = Filled(details);
  facts.HasCover = details.HasCover;
  facts.ModifiedNs = details.ModifiedNs;
  return facts;
}

bool BetterCopy(const TCopyFacts& a, const TCopyFacts& b) {
  // Larger is better for every key; the path length and the time are negated.
  const auto key = [](const TCopyFacts& c) {
    const int64_t age = c.ModifiedNs > 0 ? -c.ModifiedNs : INT64_MIN;
    // Copies of one recording differ by a few milliseconds of decoder
    // padding; only a whole second more is a longer playtime.
    const auto seconds = static_cast<int64_t>(std::floor(c.PlayTime));
    return std::make_tuple(c.Protected, c.Lossless, c.BitRate, seconds, c.TagsFilled, c.HasCover,
                           -static_cast<int64_t>(c.FileName.native().size()), age);
  };
  return key(a) > key(b);
}

size_t BestCopy(std::span<const TCopyFacts> copies) {
  size_t best = 0;
  for (size_t i = 1; i < copies.size(); ++i)
    if (BetterCopy(copies[i], copies[best])) best = i;
  return best;
}

std::vector<size_t> CopiesToMark(std::span<const TCopyFacts> copies) {
  std::vector<size_t> marked;
  if (copies.size() < 2) return marked;
  const size_t best = BestCopy(copies);
  for (size_t i = 0; i < copies.size(); ++i)
    if (i != best && !copies[i].Protected) marked.push_back(i);
  return marked;
}

}  // namespace sonalyne
