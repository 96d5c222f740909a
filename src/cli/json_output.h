#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "search/albums/album_pairs.h"
#include "search/files/files_process.h"
#include "search/model/failed_file.h"
#include "search/results/results_xml.h"

namespace sonalyne {

// What the summary line says, for the JSON document.
struct TJsonSummary {
  int64_t AudioFiles = 0;  // files listed by the search
  int64_t DurationSeconds = 0;
  std::string Status;  // "Search completed in 00:00:03." and what the walk passed over
  TWalkSkips Skips;
  // What the compare stage did: the pairs it visited and the matched pairs
  // it took from the pair memory of the last search.
  int64_t ComparedPairs = 0;
  int64_t RememberedPairs = 0;
  int64_t FingerprintPairs = 0;  // of those compared, the pairs whose fingerprints were compared
};

// The whole result of a search as one JSON document (UTF-8, one line per
// file): {"groups": [{"files": [{"path", "size", "playtime", "playtime_text",
// "format", "bit_rate", "artist", "title", "album", "match_reason",
// "similarity"}]}], "albums": [{"folder_a", "folder_b", "shared_tracks",
// "tracks_a", "tracks_b", "size_a", "size_b", "only_in_a", "only_in_b",
// "formats_a", "formats_b", "typical_bit_rate_a", "typical_bit_rate_b",
// "freed_bytes", "marked": [{"path"}]}], "failed": [{"path", "reason"}],
// "summary": {...}}; folder A of an album pair is the one to keep.
// A path that is not valid UTF-8 is given as near as text allows in "path"
// (U+FFFD for each bad byte) and exactly, base64-encoded, in "path_bytes",
// which is there only then; likewise "folder_a_bytes" and "folder_b_bytes".
std::string ResultsJsonText(const std::vector<TResultGroup>& groups, const TFailedFiles& failed,
                            const TJsonSummary& summary, const TAlbumPairs& albums = {});

// A JSON string literal, quotes included, of UTF-8 text (bad bytes become U+FFFD).
std::string JsonString(std::string_view text);

}  // namespace sonalyne
