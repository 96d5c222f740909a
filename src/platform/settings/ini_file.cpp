/*
 * Keeps a settings file as a vector of decoded UTF-8 lines plus a map from upper-cased (section,
 * key) to line index. The constructor reads at most kMaxIniFileSize bytes, decodes them by their
 * byte-order mark into FEncoding, splits them into lines and builds the index. Reads look a key up
 * through FindKey and parse the indexed line again. Writes edit or insert lines and keep the index
 * in step with them. UpdateFile joins the lines with CR LF and encodes them again in FEncoding.
 */
#include "platform/settings/ini_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <set>

#include "platform/io/atomic_file.h"
#include "platform/io/open_file.h"
#include "platform/text/text_encoding.h"

namespace sonalyne {
namespace {

std::string_view Trim(std::string_view text) {
  // NUL is trimmed along with whitespace, so a stray NUL at either end of a line never becomes
  // part of a key or value.
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; };
  while (!text.empty() && isSpace(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back()))
    text.remove_suffix(1);
  return text;
}

// The section name of a "[name]" line, or false for other lines.
bool SectionOf(std::string_view line, std::string_view& name) {
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[') return false;
  // Anything after the first ']' is ignored: "[Main] ; note" gives the name "Main".
  const size_t close = line.find(']');
  if (close == std::string_view::npos) return false;
  name = Trim(line.substr(1, close - 1));
  return true;
}

// Splits a "key=value" line; false for lines that are not entries.
bool EntryOf(std::string_view line, std::string_view& key, std::string_view& value) {
  const std::string_view trimmed = Trim(line);
  // Comment lines starting with ';' or '#' and section lines are never entries, even when they
  // contain '='.
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#' || trimmed.front() == '[')
    return false;
  const size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos) return false;
  key = Trim(trimmed.substr(0, equals));
  value = Trim(trimmed.substr(equals + 1));
  // A line such as "=x" has an empty key and is rejected, while "key=" is a valid entry with an
  // empty value.
  return !key.empty();
}

std::string DecodeFile(const std::string& bytes, TIniFile::TEncoding& encoding) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  const std::span all(data, bytes.size());
  // The mark is stripped before decoding, so the text in memory never starts with it; EncodeText
  // adds it back from the remembered encoding.
  if (bytes.size() >= 2 && data[0] == 0xFF && data[1] == 0xFE) {
    encoding = TIniFile::TEncoding::Utf16LittleEndian;
    return Utf16ToUtf8(all.subspan(2), TUtf16Order::LittleEndian);
  }
  if (bytes.size() >= 2 && data[0] == 0xFE && data[1] == 0xFF) {
    encoding = TIniFile::TEncoding::Utf16BigEndian;
    return Utf16ToUtf8(all.subspan(2), TUtf16Order::BigEndian);
  }
  if (bytes.size() >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) {
    encoding = TIniFile::TEncoding::Utf8WithBom;
    return SanitizeUtf8(all.subspan(3));
  }
  // A file without a mark is UTF-8, except an empty or missing one, which is set to UTF-16LE so
  // that the first save writes it that way.
  encoding = bytes.empty() ? TIniFile::TEncoding::Utf16LittleEndian : TIniFile::TEncoding::Utf8;
  // Invalid UTF-8 is replaced with U+FFFD rather than rejected, so a damaged file still loads.
  return SanitizeUtf8(all);
}

std::string EncodeText(const std::string& text, TIniFile::TEncoding encoding) {
  std::string out;
  switch (encoding) {
    case TIniFile::TEncoding::Utf8:
      return text;
    case TIniFile::TEncoding::Utf8WithBom:
      return "\xEF\xBB\xBF" + text;
    case TIniFile::TEncoding::Utf16LittleEndian:
    case TIniFile::TEncoding::Utf16BigEndian: {
      const bool little = encoding == TIniFile::TEncoding::Utf16LittleEndian;
      out = little ? std::string("\xFF\xFE") : std::string("\xFE\xFF");
      for (char16_t unit : Utf8ToUtf16(text)) {
        // Each UTF-16 unit is split into two bytes: 0x00E9 gives high 0x00 and low 0xE9, and
        // little-endian writes the low byte first.
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        out.push_back(little ? low : high);
        out.push_back(little ? high : low);
      }
      return out;
    }
  }
  return out;
}

// The file's bytes, up to kMaxIniFileSize; false when there are more. A file
// that cannot be read gives no bytes.
bool ReadSettingsBytes(const std::filesystem::path& fileName, std::string& bytes) {
  const TUniqueFd fd = OpenRegularFile(fileName);
  if (!fd.Valid()) return true;
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return true;
  if (info.st_size > kMaxIniFileSize) return false;
  // Read up to one byte beyond the limit: the file may have grown since.
  bytes.resize(static_cast<size_t>(kMaxIniFileSize) + 1);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  bytes.resize(done);
  // Getting all kMaxIniFileSize + 1 bytes means the file grew past the limit after fstat, so the
  // result is false.
  return done <= static_cast<size_t>(kMaxIniFileSize);
}

}  // namespace

std::string IniFileTooLargeText(const std::filesystem::path& fileName) {
  // Shifting right by 20 turns bytes into whole megabytes: 4 << 20 gives 4.
  return "The settings file " + fileName.string() + " is larger than " +
         std::to_string(kMaxIniFileSize >> 20) +
         " MB, so it was ignored: the default settings are used and nothing is saved to it. Move it away "
         "or make it smaller to keep settings again.";
}

bool ParseIniInteger(std::string_view text, int32_t& value) {
  text = Trim(text);
  int base = 10;
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // The size check requires a digit after "0x": a bare "0x" stays base 10 and then fails on the
  // 'x'.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return false;
  int64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  // Trailing characters reject the whole value, so "12abc" is not read as 12; a number too large
  // for 64 bits fails here too.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  const int64_t signedValue = negative ? -magnitude : magnitude;
  // Parsing into 64 bits lets a value just outside int32 be caught: "2147483648" is rejected,
  // "-2147483648" fits.
  if (signedValue < INT32_MIN || signedValue > INT32_MAX) return false;
  value = static_cast<int32_t>(signedValue);
  return true;
}

TIniFile::TIniFile(std::filesystem::path fileName) : FFileName(std::move(fileName)) {
  std::string bytes;
  // A folder or anything but a regular file reads as an empty file, and
  // writing to it reports the failure.
  if (!ReadSettingsBytes(FFileName, bytes)) {
    // With the bytes cleared, every read falls back to the caller's default, and the flag makes
    // UpdateFile refuse to overwrite the file.
    FTooLarge = true;
    bytes.clear();
  }
  const std::string text = DecodeFile(bytes, FEncoding);
  size_t start = 0;
  while (start < text.size()) {
    // Lines are split on LF, and a trailing CR is dropped below, so LF and CR LF files read alike;
    // "a\n" gives one line, not two.
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    FLines.push_back(std::move(line));
    start = end + 1;
  }
  // Lookups by key are then independent of the file's length.
  IndexLines();
}

void TIniFile::IndexLines() {
  // The first section of a name wins, as it does for the system's own reader,
  // and in it the first entry of a key.
  FIndex.clear();
  std::set<std::string> sections;
  std::string section;
  bool counted = false;
  for (size_t i = 0; i < FLines.size(); ++i) {
    std::string_view name;
    if (SectionOf(FLines[i], name)) {
      section = UpperCaseAscii(name);
      // counted is false for a repeated section name and for lines before any section, so their
      // entries never enter the index: in "[A] k=1 [A] k=2" only the first k is found.
      counted = sections.insert(section).second;
      continue;
    }
    std::string_view key, value;
    // try_emplace keeps the first line of a key that occurs twice in one section.
    if (counted && EntryOf(FLines[i], key, value)) FIndex.try_emplace({section, UpperCaseAscii(key)}, i);
  }
}

int64_t TIniFile::FindKey(std::string_view section, std::string_view key) const {
  // Both parts are upper-cased just as when the index was built, so a lookup of "main"/"Volume"
  // finds "[MAIN] volume=5".
  const auto found = FIndex.find({UpperCaseAscii(section), UpperCaseAscii(key)});
  return found == FIndex.end() ? -1 : static_cast<int64_t>(found->second);
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
  return FindKey(section, key) >= 0;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
  const int64_t line = FindKey(section, key);
  if (line < 0) return std::string(defaultValue);
  std::string_view lineKey, value;
  EntryOf(FLines[static_cast<size_t>(line)], lineKey, value);
  // One pair of matching quotes is removed: 'a b' gives a b, while a lone leading quote stays.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(value);
}

int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const {
  int32_t value = defaultValue;
  // An empty or non-numeric value fails to parse and returns the default, not 0.
  if (!ParseIniInteger(ReadString(section, key, ""), value)) return defaultValue;
  return value;
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
  // Any non-zero integer is true; text such as "yes" is not a number, so the default is returned.
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // A line end inside a value would split it into a second entry.
  std::string clean(value);
  for (char& c : clean)
    if (c == '\r' || c == '\n') c = ' ';
  const int64_t found = FindKey(section, key);
  if (found >= 0) {
    std::string_view lineKey, oldValue;
    EntryOf(FLines[static_cast<size_t>(found)], lineKey, oldValue);
    // The key keeps its existing spelling, but the spacing around '=' is dropped: "Volume = 5"
    // written with 7 becomes "Volume=7".
    std::string line = std::string(lineKey) + "=" + clean;
    // Writing a value identical to the stored line leaves FModified unchanged, so UpdateFile has
    // nothing to save.
    if (FLines[static_cast<size_t>(found)] != line) {
      FLines[static_cast<size_t>(found)] = std::move(line);
      FModified = true;
    }
    return;
  }
  const std::string entry = std::string(key) + "=" + clean;
  // Append to the first section of that name, after its last entry.
  bool inSection = false;
  int64_t insertAt = -1;
  // As in IndexLines, only the first section of the name counts: the scan stops at the next
  // section line after it. insertAt follows its last non-blank line, so blank lines before the
  // next section stay below the new entry.
  for (size_t i = 0; i < FLines.size(); ++i) {
    std::string_view name;
    if (SectionOf(FLines[i], name)) {
      if (inSection) break;
      inSection = EqualsIgnoreAsciiCase(name, section);
      if (inSection) insertAt = static_cast<int64_t>(i) + 1;
      continue;
    }
    if (inSection && !Trim(FLines[i]).empty()) insertAt = static_cast<int64_t>(i) + 1;
  }
  if (insertAt >= 0) {
    FLines.insert(FLines.begin() + insertAt, entry);
    // The insert moves every later line down by one, so indexes at or after insertAt move with it.
    for (auto& indexed : FIndex)
      if (indexed.second >= static_cast<size_t>(insertAt)) ++indexed.second;
    FIndex[{UpperCaseAscii(section), UpperCaseAscii(key)}] = static_cast<size_t>(insertAt);
  } else {
    // A blank line separates the new section from non-blank text above it.
    if (!FLines.empty() && !Trim(FLines.back()).empty()) FLines.emplace_back();
    std::string header(1, '[');
    header.append(section);
    header.push_back(']');
    FLines.push_back(std::move(header));
    FLines.push_back(entry);
    FIndex[{UpperCaseAscii(section), UpperCaseAscii(key)}] = FLines.size() - 1;
  }
  FModified = true;
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

bool TIniFile::UpdateFile(std::string* error) {
  if (FTooLarge) {
    if (error)
      *error = "the settings file is larger than " + std::to_string(kMaxIniFileSize >> 20) +
               " MB and is left as it is";
    return false;
  }
  if (!FModified) return true;
  std::string text;
  for (const auto& line : FLines)
    text += line + "\r\n";
  if (!WriteFileAtomically(FFileName, EncodeText(text, FEncoding), error)) return false;
  // The flag is cleared only after a successful write, so after a failure the next UpdateFile
  // tries again.
  FModified = false;
  return true;
}

}  // namespace sonalyne
