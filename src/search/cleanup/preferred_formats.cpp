/*
 * Ranks files by where their format stands in the user's list of preferred formats and puts that
 * rank ahead of the quality rules. ParsePreferredFormats checks typed text against kFileTypes and
 * turns it into lower-case type names without repeats, and PreferredFormatsText joins them back
 * with commas. The constructor gives every file type that shares a named type's description the
 * rank of that name. RankOf then looks up a file's upper-case extension, and formats the list does
 * not name take FCount. QualityRulesPreferring wraps RankOf in a rule placed before
 * QualityRules().
 */
#include "search/cleanup/preferred_formats.h"

#include <algorithm>
#include <cctype>

#include "platform/text/text_encoding.h"
#include "search/settings/search_settings.h"

namespace sonalyne {
namespace {

// The file type a name stands for ("FLAC" or ".flac": *.FLAC); null when
// there is none.
const TFileType* TypeNamed(std::string_view name) {
  std::string upper = UpperCaseAscii(std::string(name));
  // A leading dot is dropped, so ".flac" and "flac" both match the extension past its first two
  // characters.
  if (!upper.empty() && upper.front() == '.') upper.erase(0, 1);
  for (const TFileType& type : kFileTypes)
    if (upper == type.Extension + 2) return &type;
  return nullptr;
}

std::string LowerCase(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

TPreferredFormats::TPreferredFormats(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const TFileType* named = TypeNamed(name);
    if (named == nullptr) continue;
    // Every type of the same format takes the rank of the first name that
    // reaches it.
    bool any = false;
    for (const TFileType& type : kFileTypes) {
      if (std::string_view(type.Description) != named->Description) continue;
      // emplace keeps the first rank an extension gets, so a later name reaching an already ranked
      // format inserts nothing; the name after "flac,flac,mp3"'s first two gives mp3 rank 1, not
      // 2.
      any = FRanks.emplace(type.Extension + 1, FCount).second || any;
    }
    // FCount grows only when a name ranked something new, keeping ranks consecutive from 0.
    if (any) ++FCount;
  }
}

int32_t TPreferredFormats::RankOf(const std::filesystem::path& fileName) const {
  // Nothing ranked means FCount is still 0, so every file shares rank 0.
  if (FRanks.empty()) return FCount;
  const auto rank = FRanks.find(UpperCaseAscii(fileName.extension().native()));
  return rank != FRanks.end() ? rank->second : FCount;
}

bool ParsePreferredFormats(std::string_view text, std::vector<std::string>& names, std::string& error) {
  std::vector<std::string> parsed;
  size_t start = 0;
  // Using <= reads the entry after the last comma too; "flac," yields "flac" and then an empty
  // entry, and start passing the size ends the loop.
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view entry = text.substr(start, end - start);
    start = end + 1;
    while (!entry.empty() && entry.front() == ' ')
      entry.remove_prefix(1);
    while (!entry.empty() && entry.back() == ' ')
      entry.remove_suffix(1);
    if (entry.empty()) continue;
    const TFileType* type = TypeNamed(entry);
    if (type == nullptr) {
      error =
          "unknown format '" + std::string(entry) + "' (the names of the file types, such as flac or mp3)";
      return false;
    }
    // The type's own name is kept rather than the typed text, so ".FLAC" and "flac" become one
    // entry.
    std::string name = LowerCase(type->Extension + 2);
    if (std::find(parsed.begin(), parsed.end(), name) == parsed.end()) parsed.push_back(std::move(name));
  }
  names = std::move(parsed);
  return true;
}

std::string PreferredFormatsText(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names)
    text += (text.empty() ? "" : ",") + name;
  return text;
}

std::vector<TQualityRule> QualityRulesPreferring(const TPreferredFormats& preferred) {
  std::vector<TQualityRule> rules;
  // An empty list adds no rule, leaving QualityRules() as they are.
  if (!preferred.Empty())
    rules.emplace_back([preferred](const TQualityFacts& a, const TQualityFacts& b) {
      const int32_t rankA = preferred.RankOf(a.FileName);
      const int32_t rankB = preferred.RankOf(b.FileName);
      // The earlier-listed format compares lower; equal ranks give 0 so the quality rules that
      // follow decide.
      return rankA < rankB ? -1 : (rankA > rankB ? 1 : 0);
    });
  const std::vector<TQualityRule>& quality = QualityRules();
  rules.insert(rules.end(), quality.begin(), quality.end());
  return rules;
}

}  // namespace sonalyne
