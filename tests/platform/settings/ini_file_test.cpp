/*
 * Tests TIniFile. Files in UTF-8, UTF-8 with a BOM or UTF-16LE with a BOM read alike, section and
 * key names match regardless of case, and values are trimmed and unquoted. Write calls change the
 * contents in memory and UpdateFile writes them back, keeping comments, other lines and the file's
 * encoding; a new file is written as UTF-16LE with CRLF lines. Damaged or missing files read as
 * defaults, and a file beyond kMaxIniFileSize is neither read nor replaced. ParseIniInteger's
 * syntax is checked on its own.
 */
#include "platform/settings/ini_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace sonalyne {
namespace {

// A BOM, then each ASCII byte followed by a zero byte; only ASCII input gives real UTF-16.
std::string Utf16Le(std::string_view ascii) {
  std::string out = "\xFF\xFE";
  for (char c : ascii) {
    out.push_back(c);
    out.push_back('\0');
  }
  return out;
}

// CRLF endings, a comment, a blank line, spaces around "=" and a quoted value cover the reader's
// trimming and unquoting.
constexpr std::string_view kSample =
    "; kept comment\r\n[Compare options]\r\nFFT size=3\r\nPlaytime limit = 0 \r\n\r\n"
    "[Options]\r\nFind folder=\"/home/u/My Music\"\r\nLocation Computer=x1\r\n";

TEST(IniFileTest, ReadsUtf8AndUtf16FilesAlike) {
  test::TTempDir dir;
  const std::string variants[] = {std::string(kSample), "\xEF\xBB\xBF" + std::string(kSample),
                                  Utf16Le(kSample)};
  for (const auto& bytes : variants) {
    test::WriteFile(dir / "s.ini", bytes);
    const TIniFile ini(dir / "s.ini");
    // Section and key are given in another case than in the file and must still match.
    EXPECT_EQ(ini.ReadInteger("compare OPTIONS", "fft SIZE", 0), 3);
    EXPECT_FALSE(ini.ReadBool("Compare options", "Playtime limit", true));
    EXPECT_EQ(ini.ReadString("Options", "Find folder", ""), "/home/u/My Music");
    // Not a number: the caller's default.
    EXPECT_EQ(ini.ReadInteger("Options", "Location Computer", 7), 7);
    // A missing section gives the caller's default too.
    EXPECT_EQ(ini.ReadInteger("Missing", "Key", -4), -4);
  }
}

TEST(IniFileTest, WriteKeepsEveryOtherLineAndTheEncoding) {
  test::TTempDir dir;
  const auto file = dir / "s.ini";
  test::WriteFile(file, Utf16Le(kSample));
  {
    TIniFile ini(file);
    // Differently cased names must update the existing "FFT size" line in place rather than add a
    // second key.
    ini.WriteInteger("COMPARE OPTIONS", "FFT Size", 5);
    ini.WriteBool("Compare options", "Trim beginning and end silence", true);
    ini.WriteString("Misc", "Ini version", "2");
    // A value beyond Latin-1 must survive the round trip through UTF-16.
    ini.WriteString("Options", "Find folder", "/m\u00FCsic/\u266B");
    // The block ends the writer's lifetime before the file is read back.
    ASSERT_TRUE(ini.UpdateFile());
  }
  const std::string bytes = test::ReadFile(file);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
  const TIniFile ini(file);
  EXPECT_EQ(ini.Encoding(), TIniFile::TEncoding::Utf16LittleEndian);
  EXPECT_EQ(ini.ReadInteger("Compare options", "FFT size", 0), 5);
  EXPECT_TRUE(ini.ReadBool("Compare options", "Trim beginning and end silence", false));
  EXPECT_EQ(ini.ReadInteger("Misc", "Ini version", 1), 2);
  EXPECT_EQ(ini.ReadString("Options", "Find folder", ""), "/m\u00FCsic/\u266B");
  EXPECT_EQ(ini.ReadString("Options", "Location Computer", ""), "x1");
  // The new key joins its section instead of starting a second one, and the comment survives.
  const std::string expectedStart = Utf16Le(
      "; kept comment\r\n[Compare options]\r\nFFT size=5\r\nPlaytime limit = 0 \r\n"
      "Trim beginning and end silence=1\r\n\r\n[Options]\r\n");
  EXPECT_EQ(bytes.substr(0, expectedStart.size()), expectedStart);
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(IniFileTest, DamagedOrMissingFileReadsAsDefaultsAndCanBeWritten) {
  test::TTempDir dir;
  // After the BOM come bytes that form no valid section or key; reading must not fail and yields
  // defaults.
  test::WriteFile(dir / "bad.ini", std::string("\xFF\xFE\x00\xD8[\x00", 6) + "\x01\x02garbage=");
  const TIniFile damaged(dir / "bad.ini");
  EXPECT_EQ(damaged.ReadInteger("Compare options", "FFT size", 0), 0);

  TIniFile fresh(dir / "new.ini");
  fresh.WriteInteger("Display", "Scaling", 144);
  ASSERT_TRUE(fresh.UpdateFile());
  // A new file has a BOM, UTF-16LE text and CRLF line ends.
  EXPECT_EQ(test::ReadFile(dir / "new.ini"), Utf16Le("[Display]\r\nScaling=144\r\n"));
}

TEST(IniFileTest, FailedWriteLeavesTheFileAndReportsIt) {
  // The folder does not exist, so UpdateFile fails and its message names the path.
  TIniFile ini("/nonexistent-folder/s.ini");
  ini.WriteInteger("A", "B", 1);
  std::string error;
  EXPECT_FALSE(ini.UpdateFile(&error));
  EXPECT_NE(error.find("/nonexistent-folder/s.ini"), std::string::npos);
}

TEST(IniFileTest, AFileBeyondTheLimitIsIgnoredAndNeverReplaced) {
  test::TTempDir dir;
  const std::string settings = "[Compare options]\r\nFFT size=3\r\n";
  struct TCase {
    const char* Name;
    uint64_t Size;
    bool TooLarge;
  };
  // Exactly kMaxIniFileSize is still read; one byte more is not.
  const TCase cases[] = {
      {"at the limit", static_cast<uint64_t>(kMaxIniFileSize), false},
      {"one byte more", static_cast<uint64_t>(kMaxIniFileSize) + 1, true},
      {"three gigabytes", uint64_t{3} << 30, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto path = dir / "s.ini";
    // The settings, then zeros: a sparse file of any size costs nothing.
    test::WriteFile(path, settings);
    // truncate extends the file with zeros, sparsely, so even 3 GiB costs no disk space.
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(c.Size)), 0);
    TIniFile ini(path);
    EXPECT_EQ(ini.TooLarge(), c.TooLarge);
    EXPECT_EQ(ini.ReadInteger("Compare options", "FFT size", 0), c.TooLarge ? 0 : 3);
    // The write is accepted in memory, but UpdateFile must refuse a too-large file rather than
    // replace it with the short in-memory contents.
    ini.WriteInteger("Compare options", "FFT size", 5);
    std::string error;
    EXPECT_EQ(ini.UpdateFile(&error), !c.TooLarge) << error;
    if (c.TooLarge) {
      // The user's file is left exactly as it was.
      EXPECT_EQ(std::filesystem::file_size(path), c.Size);
      EXPECT_NE(IniFileTooLargeText(path).find(path.string()), std::string::npos);
    }
  }
}

TEST(IniFileTest, IntegerSyntax) {
  struct TCase {
    const char* Text;
    bool Valid;
    int32_t Value;
  };
  const TCase cases[] = {
      {"42", true, 42},    {" -7 ", true, -7},       {"0x1F", true, 31}, {"", false, 0},
      {"12abc", false, 0}, {"2147483648", false, 0}, {"+3", true, 3},    {"-2147483648", true, INT32_MIN}};
  for (const auto& c : cases) {
    int32_t value = 0;
    EXPECT_EQ(ParseIniInteger(c.Text, value), c.Valid) << c.Text;
    if (c.Valid) {
      EXPECT_EQ(value, c.Value) << c.Text;
    }
  }
}

}  // namespace
}  // namespace sonalyne
