#pragma once

#include <string>

#include "search/model/match_reason.h"
#include "search/text/text.h"

namespace sonalyne {

// The texts every front end shows for why a file is in its group.

// The rule's name: "Same content", "Fingerprint", "Acoustic", "Same tags";
// empty for no rule. What the files and the command line write.
std::string MatchRuleName(TMatchRule rule);

// The reason as the results list shows it: the rule's name, followed for the
// fingerprint rules by the similarity ("Acoustic 93 %").
TText MatchReasonText(const TMatchReason& reason);

// The similarity in whole percent as a number ("93"); empty where the rule
// has none.
std::string SimilarityText(const TMatchReason& reason);

}  // namespace sonalyne
