#pragma once

// The groups every front end's marking is tried on: the engine's rules, the
// window's "Mark all but the best copy in each group" and the command line's
// --removable must keep and mark exactly the same files.

#include <filesystem>
#include <string>
#include <vector>

#include "search/model/duplicate_group.h"
#include "search/results/results_xml.h"

namespace sonalyne::test {

enum class TExpectedMark { Keep, Mark, Untouched };

struct TMarkCaseFile {
  const char* Name;  // below the case's folder; "protected/..." lies in the protected folder
  const char* Format;
  int64_t BitRate;  // bits per second
  double PlayTime;
  int32_t TagsFilled;  // artist, title, album: how many are filled
  TMatchReason Reason;
  int32_t SoundSet;
  const char* UnreadReason;  // "" when the sound was read in full
  TExpectedMark Expected;
};

struct TMarkCase {
  const char* Name;
  std::vector<TMarkCaseFile> Files;
};

const std::vector<TMarkCase>& MarkCases();

// The folder below root that every case protects.
std::filesystem::path ProtectedFolderOf(const std::filesystem::path& root);

// Writes every file of every case below root (a case's files in a folder
// named after it) and returns the groups, one per case, as a search hands
// them over.
std::vector<TDuplicateGroup> MakeMarkCaseGroups(const std::filesystem::path& root);

// The same groups as the results list holds them.
std::vector<TResultGroup> ResultGroupsOf(const std::vector<TDuplicateGroup>& groups);

// The files of all cases that are expected to be marked (or kept), in group
// order.
std::vector<std::filesystem::path> ExpectedFiles(const std::filesystem::path& root, TExpectedMark mark);

}  // namespace sonalyne::test
