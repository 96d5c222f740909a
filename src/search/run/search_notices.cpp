/*
 * Turns file counts and times into the text of the lot-of-files notice: a rough duration, and an
 * estimate of a first search at kDecodeSecondsPerFile per file, shared over the workers.
 */
#include "search/run/search_notices.h"

#include <algorithm>
#include <cmath>

namespace sonalyne {

TText ApproximateDurationText(double seconds) {
  // A NaN or infinite estimate also falls back to this text.
  if (!std::isfinite(seconds) || seconds < 60) return SONALYNE_TEXT("Search", "less than a minute");
  // Example: 150 s gives lround(2.5) = 3, so "about 3 minutes".
  const auto minutes = static_cast<int64_t>(std::lround(seconds / 60));
  if (minutes < 90)
    return TText::Counted(SONALYNE_TEXT("Search", "about 1 minute"),
                          SONALYNE_PLURAL("Search", "about %n minutes"), minutes);
  // At 90 rounded minutes or more the text switches to hours; 5400 s gives lround(1.5) = 2 hours.
  const auto hours = static_cast<int64_t>(std::lround(seconds / 3600));
  return TText::Counted(SONALYNE_TEXT("Search", "about 1 hour"), SONALYNE_PLURAL("Search", "about %n hours"),
                        hours);
}

TText LotOfFilesText(int64_t count, int32_t workers) {
  // Fewer than 1 worker counts as 1, which keeps the division defined and the plural count
  // positive.
  const int32_t processors = std::max(1, workers);
  // Example: 6000 files on 4 processors gives 6000 × 0.5 / 4 = 750 s, which reads as "about 13
  // minutes".
  const double seconds = static_cast<double>(count) * kDecodeSecondsPerFile / processors;
  //: %1 is the number of files, %2 a time such as "about 12 minutes".
  return TText::Counted(
      SONALYNE_TEXT(
          "Search",
          "%1 audio files found. A first search decodes each of them once, which takes %2 with 1 "
          "processor; comparing them afterwards takes a small part of that. A repeat search decodes "
          "only the files that are new or changed, and takes the others from the fingerprint cache "
          "in moments."),
      SONALYNE_PLURAL(
          "Search",
          "%1 audio files found. A first search decodes each of them once, which takes %2 with %n "
          "processors; comparing them afterwards takes a small part of that. A repeat search "
          "decodes only the files that are new or changed, and takes the others from the "
          "fingerprint cache in moments."),
      processors, {TText::Number(count), ApproximateDurationText(seconds)});
}

}  // namespace sonalyne
