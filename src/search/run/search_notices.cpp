#include "search/run/search_notices.h"

#include <algorithm>
#include <cmath>

namespace sonalyne {

std::string ApproximateDurationText(double seconds) {
  if (!std::isfinite(seconds) || seconds < 60) return "less than a minute";
  const auto minutes = static_cast<int64_t>(std::lround(seconds / 60));
  if (minutes < 90) return "about " + std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes");
  const auto hours = static_cast<int64_t>(std::lround(seconds / 3600));
  return "about " + std::to_string(hours) + (hours == 1 ? " hour" : " hours");
}

std::string LotOfFilesText(int64_t count, int32_t workers) {
  const double seconds = static_cast<double>(count) * kDecodeSecondsPerFile / std::max(1, workers);
  return std::to_string(count) +
         " audio files found. A first search decodes each of them once, which takes " +
         ApproximateDurationText(seconds) + " with " + std::to_string(std::max(1, workers)) +
         (workers == 1 ? " processor" : " processors") +
         "; comparing them afterwards takes a small part of that. A repeat search decodes only the files "
         "that are new or changed, and takes the others from the fingerprint cache in moments.";
}

}  // namespace sonalyne
