#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sonalyne {

inline constexpr int64_t kMaxIniFileSize = int64_t{4} << 20;

// The settings file: sections in square brackets, one key=value line per
// entry. Sections and keys match without regard to ASCII case; integers are
// decimal (a "0x" prefix is read as hexadecimal), booleans are written "1"/"0"
// and read as any non-zero integer; a missing or unreadable value gives the
// caller's default.
//
// The file is read once when the object is made. Writes change the text in
// memory; UpdateFile replaces the file atomically, keeping every other section,
// key, comment and line as it was. A file larger than kMaxIniFileSize is no
// settings file anyone wrote by hand or by program: it is not read (every value
// is the caller's default) and never replaced, so nothing the user keeps there
// is destroyed; TooLarge tells the front ends to say so. The file's encoding is kept: UTF-16LE with
// the mark FF FE (also for a file that does not exist yet), UTF-16BE, or UTF-8
// with or without a mark.
class TIniFile {
 public:
  enum class TEncoding { Utf16LittleEndian, Utf16BigEndian, Utf8, Utf8WithBom };

  explicit TIniFile(std::filesystem::path fileName);

  const std::filesystem::path& FileName() const { return FFileName; }
  TEncoding Encoding() const { return FEncoding; }
  // The file is larger than kMaxIniFileSize and was ignored.
  bool TooLarge() const { return FTooLarge; }

  bool ValueExists(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const;
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int32_t value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

  // Writes the file when anything changed: a temporary file beside it, then a
  // rename, so a crash never leaves a half-written file. Returns false and
  // fills error (when given) on failure, and for a file that is TooLarge; the
  // file is then untouched.
  bool UpdateFile(std::string* error = nullptr);

 private:
  // Index of the line of the key in the section, or -1.
  int64_t FindKey(std::string_view section, std::string_view key) const;
  // Where each key of each section is, by upper-case section and key.
  void IndexLines();

  std::filesystem::path FFileName;
  TEncoding FEncoding = TEncoding::Utf16LittleEndian;
  std::vector<std::string> FLines;  // UTF-8, without line ends
  std::map<std::pair<std::string, std::string>, size_t> FIndex;
  bool FModified = false;
  bool FTooLarge = false;
};

// What both front ends tell the user about a settings file that is TooLarge.
std::string IniFileTooLargeText(const std::filesystem::path& fileName);

// Parses an integer the way the settings file stores it; false when the text
// is not a number or does not fit 32 bits.
bool ParseIniInteger(std::string_view text, int32_t& value);

}  // namespace sonalyne
