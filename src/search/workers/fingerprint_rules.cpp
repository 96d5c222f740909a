/*
 * Decides whether two loaded fingerprints match: the peak comparison is tried first, then the
 * acoustic one, and the first reason that matches is returned with its percentage or similarity. A
 * comparison that throws, or a peak comparison that returns nonzero, counts as no match.
 */
#include "search/workers/fingerprint_rules.h"

#include <algorithm>
#include <cmath>

namespace sonalyne {
namespace {

TMatchReason PeakRuleReason(const TCompareStageContext& context, const TLoadedFingerprint& first,
                            const TLoadedFingerprint& second, const TARCompareSettings& settings) {
  if (!first.HasPeaks || !second.HasPeaks || !context.Compare) return {};
  TARCompareResult result;
  try {
    // A nonzero return code counts as a failure, just like an exception.
    if (context.Compare(first.Peaks, second.Peaks, settings, result) != 0 || !result.Match) return {};
  } catch (...) {
    return {};
  }
  // A comparison that reports no position has no percentage to show.
  if (result.Matches.empty()) return {TMatchRule::Fingerprint, -1};
  // The first match's fraction is rounded half up to a whole percent and clamped to 0..100: 0.874
  // gives floor(87.9) = 87, and 0.875 gives floor(88.0) = 88.
  const double percent = std::floor(result.Matches.front().MatchPercentage * 100 + 0.5);
  return {TMatchRule::Fingerprint, static_cast<int32_t>(std::clamp(percent, 0.0, 100.0))};
}

TMatchReason AcousticRuleReason(const TCompareStageContext& context, const TLoadedFingerprint& first,
                                const TLoadedFingerprint& second) {
  const TSearchOptions& options = context.Options;
  // Fingerprints that hardly change say nothing about which recording a file
  // holds; such files are left to the other rules.
  if (!options.AcousticMatch || !context.AcousticCompare || !first.AcousticVaries || !second.AcousticVaries)
    return {};
  TAcousticMatch match;
  try {
    match = context.AcousticCompare(first.Acoustic, second.Acoustic, options.AcousticMinimumSimilarity);
  } catch (...) {
    return {};
  }
  if (!match.Match) return {};
  return {TMatchRule::Acoustic, match.Similarity};
}

}  // namespace

TMatchReason FingerprintRulesReason(const TCompareStageContext& context, const TLoadedFingerprint& first,
                                    const TLoadedFingerprint& second, const TARCompareSettings& settings) {
  const TMatchReason peaks = PeakRuleReason(context, first, second, settings);
  // When both rules would match, the peak rule wins, so the acoustic comparison runs only when the
  // peaks do not agree.
  if (peaks.Matched()) return peaks;
  return AcousticRuleReason(context, first, second);
}

}  // namespace sonalyne
