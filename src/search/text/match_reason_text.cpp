#include "search/text/match_reason_text.h"

namespace sonalyne {

std::string MatchRuleName(TMatchRule rule) {
  switch (rule) {
    case TMatchRule::SameContent:
      return "Same content";
    case TMatchRule::Fingerprint:
      return "Fingerprint";
    case TMatchRule::Acoustic:
      return "Acoustic";
    case TMatchRule::SameTags:
      return "Same tags";
    case TMatchRule::None:
      break;
  }
  return {};
}

std::string MatchReasonText(const TMatchReason& reason) {
  const std::string similarity = SimilarityText(reason);
  const std::string name = MatchRuleName(reason.Rule);
  return similarity.empty() ? name : name + " " + similarity + " %";
}

std::string SimilarityText(const TMatchReason& reason) {
  const bool measured = reason.Rule == TMatchRule::Fingerprint || reason.Rule == TMatchRule::Acoustic;
  return measured && reason.Similarity >= 0 ? std::to_string(reason.Similarity) : std::string();
}

}  // namespace sonalyne
