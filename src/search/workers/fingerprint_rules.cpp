#include "search/workers/fingerprint_rules.h"

#include <algorithm>
#include <cmath>

#include "search/compare/acoustic_compare.h"

namespace sonalyne {
namespace {

TMatchReason PeakRuleReason(const TCompareStageContext& context, const TARObject& first,
                            const TARObject& second, const TARCompareSettings& settings) {
  if (!first.FFTFrameStatsObject || !second.FFTFrameStatsObject || !context.Compare) return {};
  TARCompareResult result;
  try {
    if (context.Compare(first, second, settings, result) != 0 || !result.Match) return {};
  } catch (...) {
    return {};
  }
  // A comparison that reports no position has no percentage to show.
  if (result.Matches.empty()) return {TMatchRule::Fingerprint, -1};
  const double percent = std::floor(result.Matches.front().MatchPercentage * 100 + 0.5);
  return {TMatchRule::Fingerprint, static_cast<int32_t>(std::clamp(percent, 0.0, 100.0))};
}

TMatchReason AcousticRuleReason(const TSearchOptions& options, const TARObject& first,
                                const TARObject& second) {
  if (!options.AcousticMatch || first.AcousticFingerprint.empty() || second.AcousticFingerprint.empty())
    return {};
  const TAcousticMatch match = CompareAcousticFingerprints(
      first.AcousticFingerprint, second.AcousticFingerprint, options.AcousticMinimumSimilarity);
  if (!match.Match) return {};
  return {TMatchRule::Acoustic, match.Similarity};
}

}  // namespace

TMatchReason FingerprintRulesReason(const TCompareStageContext& context, const TARObject& first,
                                    const TARObject& second, const TARCompareSettings& settings) {
  const TMatchReason peaks = PeakRuleReason(context, first, second, settings);
  if (peaks.Matched()) return peaks;
  return AcousticRuleReason(context.Options, first, second);
}

}  // namespace sonalyne
