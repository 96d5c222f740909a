#include "search/cache/cached_value_checks.h"

#include <cmath>

#include "search/text/tag_text_limit.h"

namespace sonalyne {
namespace {

// The decoder's own limits on the streams it takes.
constexpr uint32_t kMaxSourceRate = 10'000'000;
constexpr uint32_t kMaxChannels = 64;
// The rates the peaks are taken at, and the FFT sizes (bins are half of it).
constexpr uint32_t kMinLoadedRate = 8000;
constexpr uint32_t kMaxLoadedRate = 384000;
constexpr int64_t kMinBins = 128;
constexpr int64_t kMaxBins = 8192;
// A stated length may be an estimate (WMA): the frames decoded may run 20 %
// past it (a frame or two more is the padding of the last one). They may
// also end well before it, so fewer frames than the playtime holds say
// nothing.
constexpr double kMostFramesPerStated = 1.25;
constexpr double kSpareFrames = 2;
// About eight acoustic items a second, with the same room.
constexpr double kMostAcousticItemsPerSecond = 8.5 * kMostFramesPerStated;
constexpr double kSpareAcousticItems = 16;

bool NonNegative(double value) {
  return std::isfinite(value) && value >= 0;
}

bool Finite(const TFFTFrameStatsObject& stats) {
  return std::isfinite(stats.FreqMean) && std::isfinite(stats.FreqStdDev) &&
         std::isfinite(stats.AmplitudeMean) && std::isfinite(stats.AmplitudeStdDev);
}

bool KeptTexts(const TCachedFile& cached) {
  const auto kept = [](const std::string& text) { return text.size() <= kMaxKeptTagTextBytes; };
  if (!kept(cached.Artist) || !kept(cached.Title)) return false;
  if (!cached.Details) return true;
  const TFileDetails& details = *cached.Details;
  return kept(details.Artist) && kept(details.Title) && kept(details.Album) && kept(details.Format) &&
         kept(details.BitRate) && NonNegative(details.PlayTime) && details.AudioSize >= 0 &&
         details.BitRateValue >= 0;
}

}  // namespace

bool CachedValuesPlausible(const TCachedFile& cached, bool trimmed) {
  if (!NonNegative(cached.PlayTime) || !NonNegative(cached.PlayTimeAbsolute) ||
      cached.PlayTimeAbsolute > cached.PlayTime)
    return false;
  const TSourceChannelInfo& source = cached.ChannelInfo;
  if (source.Freq == 0 || source.Freq > kMaxSourceRate || source.Chans == 0 || source.Chans > kMaxChannels)
    return false;
  if (cached.LoadedSampleRate < kMinLoadedRate || cached.LoadedSampleRate > kMaxLoadedRate) return false;
  const int64_t bins = cached.DataFrameSize;
  if (bins < kMinBins || bins > kMaxBins || (bins & (bins - 1)) != 0) return false;
  if (!KeptTexts(cached)) return false;

  const double framesPerSecond = cached.LoadedSampleRate / (2.0 * static_cast<double>(bins));
  if (cached.FrameStats) {
    const TFFTFrameStatsObject& stats = *cached.FrameStats;
    // Left in the row, the peaks are counted there; they are read later.
    const int64_t peakFrames =
        cached.FingerprintsInRow ? cached.PeakFrames : static_cast<int64_t>(stats.FFTFrameStats.size());
    const auto frames = static_cast<double>(peakFrames);
    if (cached.DataLength != peakFrames || !Finite(stats)) return false;
    const auto nyquist = static_cast<int32_t>(cached.LoadedSampleRate / 2);
    if (stats.MinFreq < 0 || stats.MaxFreq < stats.MinFreq || stats.MaxFreq > nyquist) return false;
    // The frames cover the playtime at most, without its silence when that
    // was left out.
    const double counted = trimmed ? cached.PlayTimeAbsolute : cached.PlayTime;
    if (frames > counted * framesPerSecond * kMostFramesPerStated + kSpareFrames) return false;
  } else if (cached.DataLength != 0) {
    return false;
  }
  const auto items = static_cast<double>(cached.Acoustic.size());
  return items <= cached.PlayTime * kMostAcousticItemsPerSecond + kSpareAcousticItems;
}

}  // namespace sonalyne
