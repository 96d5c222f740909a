/*
 * Turns a match reason into the rule name written to files, the text the results list shows, and
 * the bare similarity number; MatchReasonText lets SimilarityText decide whether a percentage is
 * shown.
 */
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

TText MatchReasonText(const TMatchReason& reason) {
  // Fingerprint and Acoustic show a percentage only when SimilarityText gives one, that is for a
  // similarity of zero or more.
  const bool measured = !SimilarityText(reason).empty();
  const TText similarity = TText::Number(reason.Similarity);
  switch (reason.Rule) {
    case TMatchRule::SameContent:
      return SONALYNE_TEXT("MatchReason", "Same content");
    case TMatchRule::Fingerprint:
      //: %1 is the similarity in whole percent.
      return measured ? TText::Message(SONALYNE_TEXT("MatchReason", "Fingerprint %1 %"), {similarity})
                      : TText(SONALYNE_TEXT("MatchReason", "Fingerprint"));
    case TMatchRule::Acoustic:
      return measured ? TText::Message(SONALYNE_TEXT("MatchReason", "Acoustic %1 %"), {similarity})
                      : TText(SONALYNE_TEXT("MatchReason", "Acoustic"));
    case TMatchRule::SameTags:
      return SONALYNE_TEXT("MatchReason", "Same tags");
    case TMatchRule::None:
      break;
  }
  return {};
}

std::string SimilarityText(const TMatchReason& reason) {
  const bool measured = reason.Rule == TMatchRule::Fingerprint || reason.Rule == TMatchRule::Acoustic;
  // Any other rule, or a negative similarity, gives an empty string: Acoustic with 93 gives "93",
  // Acoustic with -1 gives "".
  return measured && reason.Similarity >= 0 ? std::to_string(reason.Similarity) : std::string();
}

}  // namespace sonalyne
