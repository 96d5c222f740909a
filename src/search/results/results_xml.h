#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "search/model/failed_file.h"
#include "search/model/match_reason.h"
#include "search/results/file_details.h"

namespace sonalyne {

// The XML library the document is written with and its version ("pugixml 1.13").
std::string XmlLibraryVersionText();

// One row of the results: what is known about its file, and why the file is
// in its group.
struct TResultRow {
  TFileDetails Details;
  TMatchReason Reason;
  // Rows of a group with the same number are copies of one recording by
  // their sound; a row whose number no other row has is in the group by its
  // tags alone.
  int32_t SoundSet = 0;
  // Why its sound was not read in full ("decoded only to 00:05"); empty
  // when it was.
  TText UnreadReason{};
};

// One group of the results list: its rows in list order (empty when every
// row of the group was deleted; the group still takes its number).
using TResultGroup = std::vector<TResultRow>;

// The results document: XML 1.0 in UTF-8, <XML><Duplicates><Match1><File1>
// with FileName, FileSize, Playtime, Artist, Title, Album, Format, BitRate,
// MatchReason (the rule's name), Similarity (whole percent, empty where the
// rule has none) and FileURL (the path's exact bytes, percent-encoded); then
// <Failed> with one <File> (FileName, Reason, FileURL) per file whose sound
// could not be read.
// Characters XML 1.0 cannot carry even escaped (control characters other than
// tab, line feed and carriage return; U+FFFE, U+FFFF) are dropped from values,
// and bytes that are not UTF-8 become U+FFFD: FileURL is the exact path.
std::string ResultsXmlText(const std::vector<TResultGroup>& groups, const TFailedFiles& failed = {});

// The name the document is saved under: the chosen name with its extension
// replaced by ".xml".
std::filesystem::path ResultsXmlFileName(const std::filesystem::path& chosen);

// Writes the document to fileName through a temporary file in the same
// folder and a rename, so a failed save leaves nothing half-written. False and
// a message that names the file and the reason on failure. When cancel is
// set before the rename, nothing replaces the file and false is returned.
bool SaveResultsXml(const std::vector<TResultGroup>& groups, const TFailedFiles& failed,
                    const std::filesystem::path& fileName, std::string& error,
                    const std::atomic<bool>* cancel = nullptr);

}  // namespace sonalyne
