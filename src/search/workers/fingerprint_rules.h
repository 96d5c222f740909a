#pragma once

#include "search/compare/compare_settings.h"
#include "search/compare/loaded_fingerprint.h"
#include "search/model/match_reason.h"
#include "search/workers/compare_stage.h"

namespace sonalyne {

// The two fingerprint rules for a pair that passed every cheaper rule: the
// peaks first, and when they do not agree (or a file has none) the acoustic
// fingerprints, when the search uses them and both vary enough to tell
// recordings apart. `first` has at least as many frames as `second`. A
// comparison that fails counts as no match.
TMatchReason FingerprintRulesReason(const TCompareStageContext& context, const TLoadedFingerprint& first,
                                    const TLoadedFingerprint& second, const TARCompareSettings& settings);

}  // namespace sonalyne
