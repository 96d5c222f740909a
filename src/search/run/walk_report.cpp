/*
 * Turns the walk's skip counters into the sentences of a report. Each counter above zero adds one
 * sentence, built by TText::Counted from a singular and a plural wording. The sentences always
 * come in a fixed order.
 */
#include "search/run/walk_report.h"

#include <cstdint>

namespace sonalyne {
namespace {

// Counts of zero or below add nothing, so a walk that skipped nothing yields an empty sentence
// list.
void Add(std::vector<TText>& sentences, int64_t count, TMarkedText one, TMarkedText many) {
  if (count > 0) sentences.push_back(TText::Counted(one, many, count));
}

}  // namespace

// The order is unreadable folders, unenterable folders, unreadable files, repeated paths, then
// symbolic links. For example, 2 unreadable folders and 5 unfollowed links give those two
// sentences in that order.
TText WalkSkipsText(const TWalkSkips& skips) {
  std::vector<TText> sentences;
  Add(sentences, skips.UnreadableFolders, SONALYNE_TEXT("Search", "1 folder could not be read."),
      SONALYNE_PLURAL("Search", "%n folders could not be read."));
  Add(sentences, skips.UnenterableFolders,
      SONALYNE_TEXT("Search", "1 folder could be listed but not entered."),
      SONALYNE_PLURAL("Search", "%n folders could be listed but not entered."));
  Add(sentences, skips.UnreadableFiles, SONALYNE_TEXT("Search", "1 audio file could not be read."),
      SONALYNE_PLURAL("Search", "%n audio files could not be read."));
  Add(sentences, skips.RepeatedPaths,
      SONALYNE_TEXT("Search", "1 path was skipped as a hard link or repeated mount."),
      SONALYNE_PLURAL("Search", "%n paths were skipped as hard links or repeated mounts."));
  Add(sentences, skips.SymbolicLinks, SONALYNE_TEXT("Search", "1 symbolic link was not followed."),
      SONALYNE_PLURAL("Search", "%n symbolic links were not followed."));
  return TText::Sentences(std::move(sentences));
}

}  // namespace sonalyne
