/*
 * Builds the whole search result as one JSON document by string concatenation. ResultsJsonText
 * writes the groups, then the album pairs, then the failed files, handing each entry to
 * FileObject, AlbumObject or PathMembers, and ends with the summary counts. Every text value
 * passes through JsonString. JsonString copies valid UTF-8 as it is, writes U+FFFD for each bad
 * byte and escapes quotes, backslashes and control bytes. A name whose bytes are not valid UTF-8
 * also gets a base64 copy, so its exact bytes survive.
 */
#include "cli/json_output.h"

#include <cmath>
#include <cstdio>

#include "cli/output_escape.h"
#include "search/text/match_reason_text.h"
#include "search/text/search_texts.h"

namespace sonalyne {
namespace {

// Walks the text one sequence at a time with Utf8SequenceLength; the first position that does not
// start a valid sequence makes the whole text invalid, and empty text counts as valid.
bool ValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = Utf8SequenceLength(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// Base64 with '=' padding, so the output length is always a multiple of four: 4 bytes give 8
// characters.
std::string Base64(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // n is 3 except in a last chunk of 1 or 2 bytes, whose missing bytes are taken as zero in the
    // 24-bit block.
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t block = 0;
    for (size_t k = 0; k < 3; ++k)
      block = block << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    // n bytes fill n+1 six-bit digits; the remaining places are padding, so one last byte gives
    // two digits and "==".
    for (size_t k = 0; k < 4; ++k)
      out.push_back(k <= n ? kAlphabet[(block >> (18 - 6 * k)) & 0x3F] : '=');
  }
  return out;
}

// "path" (or another key) and, for a name that is not UTF-8, its exact
// bytes in the key followed by "_bytes".
std::string PathMembers(const std::filesystem::path& path, const std::string& key = "path") {
  // The path's native byte string is used as it stands, so nothing is converted before checking.
  const std::string& bytes = path.native();
  std::string members = "\"" + key + "\": " + JsonString(bytes);
  // JsonString has already put U+FFFD in place of the bad bytes, so the "_bytes" member is added
  // only when that replacement lost part of the name.
  if (!ValidUtf8(bytes)) members += ", \"" + key + "_bytes\": " + JsonString(Base64(bytes));
  return members;
}

// JSON has no infinity nor NaN: a value that is not a number is null.
std::string Number(double value) {
  if (!std::isfinite(value)) return "null";
  char text[64];
  // Three decimals always: a playtime of 3.5 is written 3.500.
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

std::string FileObject(const TResultRow& row) {
  const TFileDetails& file = row.Details;
  std::string out = "{" + PathMembers(file.FileName);
  out += ", \"size\": " + std::to_string(file.FileSize);
  out += ", \"playtime\": " + Number(file.PlayTime);
  out += ", \"playtime_text\": " + JsonString(SecondsToTimeText(file.PlayTime));
  out += ", \"format\": " + JsonString(file.Format);
  out += ", \"bit_rate\": " + JsonString(file.BitRate);
  out += ", \"artist\": " + JsonString(file.Artist);
  out += ", \"title\": " + JsonString(file.Title);
  out += ", \"album\": " + JsonString(file.Album);
  out += ", \"match_reason\": " + JsonString(MatchRuleName(row.Reason.Rule));
  const std::string similarity = SimilarityText(row.Reason);
  // An empty similarity text becomes null; any other text is inserted without quotes.
  out += ", \"similarity\": " + (similarity.empty() ? std::string("null") : similarity);
  return out + "}";
}

std::string StringArray(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (size_t i = 0; i < texts.size(); ++i)
    out += (i == 0 ? "" : ", ") + JsonString(texts[i]);
  return out + "]";
}

std::string AlbumObject(const TAlbumPairs& albums, const TAlbumPair& pair,
                        const std::vector<TResultGroup>& groups) {
  const TAlbumFolder& a = albums.FolderA(pair);
  const TAlbumFolder& b = albums.FolderB(pair);
  const auto bitRate = [](const TAlbumFolder& folder) {
    // A typical bit rate of zero or less is written as null rather than as 0.
    return folder.Quality.TypicalBitRate > 0 ? std::to_string(folder.Quality.TypicalBitRate)
                                             : std::string("null");
  };
  std::string out = "{" + PathMembers(a.Folder, "folder_a") + ", " + PathMembers(b.Folder, "folder_b");
  out += ", \"shared_tracks\": " + std::to_string(pair.SharedTracks);
  out += ", \"tracks_a\": " + std::to_string(a.Files.size());
  out += ", \"tracks_b\": " + std::to_string(b.Files.size());
  out += ", \"size_a\": " + std::to_string(a.Size);
  out += ", \"size_b\": " + std::to_string(b.Size);
  out += ", \"only_in_a\": " + std::to_string(albums.OnlyInA(pair));
  out += ", \"only_in_b\": " + std::to_string(albums.OnlyInB(pair));
  out += ", \"formats_a\": " + StringArray(a.Quality.Formats);
  out += ", \"formats_b\": " + StringArray(b.Quality.Formats);
  out += ", \"typical_bit_rate_a\": " + bitRate(a);
  out += ", \"typical_bit_rate_b\": " + bitRate(b);
  out += ", \"freed_bytes\": " + std::to_string(pair.FreedBytes);
  out += ", \"marked\": [";
  // Each marked entry indexes groups by its Group and Row, so the pair must refer to this same
  // groups vector.
  for (size_t i = 0; i < pair.Marked.size(); ++i)
    out += (i == 0 ? "{" : ", {") +
           PathMembers(groups[pair.Marked[i].Group][pair.Marked[i].Row].Details.FileName) + "}";
  return out + "]}";
}

}  // namespace

std::string JsonString(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const size_t length = Utf8SequenceLength(text, i);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    if (length > 1) {
      out.append(text.substr(i, length));
      i += length;
      continue;
    }
    ++i;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += "\\u00";
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 0x0F]);
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  return out + "\"";
}

std::string ResultsJsonText(const std::vector<TResultGroup>& groups, const TFailedFiles& failed,
                            const TJsonSummary& summary, const TAlbumPairs& albums) {
  // Each array is closed as "[]" on the same line when it is empty, and on a line of its own
  // otherwise. filesInGroups is summed while the groups are written, for the summary.
  std::string out = "{\n  \"groups\": [";
  size_t filesInGroups = 0;
  for (size_t g = 0; g < groups.size(); ++g) {
    out += g == 0 ? "\n    {\"files\": [" : ",\n    {\"files\": [";
    for (size_t n = 0; n < groups[g].size(); ++n)
      out += (n == 0 ? "\n      " : ",\n      ") + FileObject(groups[g][n]);
    filesInGroups += groups[g].size();
    out += "\n    ]}";
  }
  out += groups.empty() ? "],\n  \"albums\": [" : "\n  ],\n  \"albums\": [";
  for (size_t p = 0; p < albums.Pairs.size(); ++p)
    out += (p == 0 ? "\n    " : ",\n    ") + AlbumObject(albums, albums.Pairs[p], groups);
  out += albums.Pairs.empty() ? "],\n  \"failed\": [" : "\n  ],\n  \"failed\": [";
  for (size_t f = 0; f < failed.size(); ++f)
    out += (f == 0 ? "\n    {" : ",\n    {") + PathMembers(failed[f].FileName) +
           ", \"reason\": " + JsonString(failed[f].Reason.English()) + "}";
  // The failed array is closed without the comma that the earlier arrays get, because the summary
  // member follows on the next line.
  out += failed.empty() ? "],\n" : "\n  ],\n";
  const TWalkSkips& skips = summary.Skips;
  // The counts come from the vectors written above and from summary; status is the only string in
  // the summary.
  out += "  \"summary\": {\"groups\": " + std::to_string(groups.size()) +
         ", \"album_pairs\": " + std::to_string(albums.Pairs.size()) +
         ", \"files_in_groups\": " + std::to_string(filesInGroups) +
         ", \"audio_files\": " + std::to_string(summary.AudioFiles) +
         ", \"failed_files\": " + std::to_string(failed.size()) +
         ", \"unreadable_folders\": " + std::to_string(skips.UnreadableFolders) +
         ", \"unenterable_folders\": " + std::to_string(skips.UnenterableFolders) +
         ", \"unreadable_files\": " + std::to_string(skips.UnreadableFiles) +
         ", \"repeated_paths\": " + std::to_string(skips.RepeatedPaths) +
         ", \"symbolic_links_not_followed\": " + std::to_string(skips.SymbolicLinks) +
         ", \"compared_pairs\": " + std::to_string(summary.ComparedPairs) +
         ", \"remembered_pairs\": " + std::to_string(summary.RememberedPairs) +
         ", \"fingerprint_pairs\": " + std::to_string(summary.FingerprintPairs) +
         ", \"duration_seconds\": " + std::to_string(summary.DurationSeconds) +
         ", \"status\": " + JsonString(summary.Status) + "}\n}\n";
  return out;
}

}  // namespace sonalyne
