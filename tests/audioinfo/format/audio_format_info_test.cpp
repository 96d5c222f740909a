/*
 * Checks ReadAudioFormatInfo, which gives playtime, format name, bit-rate text and audio data size
 * in one call. The test compares it with the four separate functions and with the settings used to
 * encode each fixture. Each fixture is a two-second tone encoded by ffmpeg through EncodeFixture.
 * The playtime may be off by up to Tolerance samples, and the rate must match exactly or fall in a
 * range. Further tests cover names without a parser, missing paths, and four threads that must get
 * what a single thread got.
 */
#include "audioinfo/format/audio_format_info.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <thread>
#include <vector>

#include "audioinfo/encoded_tone.h"
#include "audioinfo/format/audio_data_size.h"
#include "audioinfo/format/bit_rate_text.h"
#include "audioinfo/format/format_name.h"
#include "audioinfo/format/playtime.h"
#include "support/audio_fixtures.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

using namespace test;

// The expected bit-rate text: exact, or "~" with a number in a range.
struct TRate {
  // A null Exact selects the range check, with Low and High in kbit/s, both inclusive.
  const char* Exact = nullptr;
  int64_t Low = 0;
  int64_t High = 0;
};

struct TFixture {
  const char* Name;
  int SampleRate;
  const char* Codec;  // ffmpeg arguments after the two-second tone, split at blanks
  const char* Format;
  int Tolerance;  // samples by which the playtime may differ from 2 s
  TRate Rate;
};

std::vector<TFixture> Fixtures() {
  const std::vector<TFixture> fixtures = {
      {"audioinfo_cbr.mp3", 44100, "-c:a libmp3lame -b:a 128k", "MPEG I Layer 3", 1152, {"128 kbps"}},
      {"audioinfo_vbr.mp3", 44100, "-c:a libmp3lame -q:a 4", "MPEG I Layer 3", 1152, {nullptr, 30, 320}},
      {"audioinfo_192k.mp2", 44100, "-c:a mp2 -b:a 192k", "MPEG I Layer 2", 1152, {"192 kbps"}},
      {"audioinfo_s16.wav", 44100, "-c:a pcm_s16le", "WAV PCM", 0, {"1411 kbps"}},
      {"audioinfo_f32.wav", 44100, "-c:a pcm_f32le", "WAV Float", 0, {"2822 kbps"}},
      // Raw ADTS keeps the encoder's priming frame besides the last partial one.
      {"audioinfo_adts.aac", 44100, "-c:a aac -f adts", "Advanced Audio Coding", 2048, {nullptr, 110, 145}},
      {"audioinfo_192k.ac3", 48000, "-c:a ac3 -b:a 192k", "Dolby Digital AC3", 1536, {"192 kbps"}},
      // An MP4 container is no raw AAC: the estimate.
      {"audioinfo_96k.m4a", 44100, "-c:a aac -b:a 96k", "MPEG 4", 1024, {nullptr, 60, 140}},
      {"audioinfo_128k.wma", 44100, "-c:a wmav2 -b:a 128k", "Windows Media Audio", 2048, {"128 kbps"}},
      {"audioinfo.flac", 44100, "-c:a flac", "Free Lossless Audio Codec", 0, {nullptr, 10, 1411}},
      {"audioinfo.ogg", 44100, "-c:a libvorbis -q:a 3", "Ogg Vorbis", 2048, {nullptr, 30, 400}},
      {"audioinfo.opus", 48000, "-c:a libopus", "Opus Interactive Audio Codec", 960, {nullptr, 30, 200}},
  };
  return fixtures;
}

std::filesystem::path Encode(const TFixture& fixture) {
  std::vector<std::string> codec;
  // Splits Codec at whitespace; ToneArgs supplies the sample rate and the two-second length.
  std::istringstream words(fixture.Codec);
  for (std::string word; words >> word;)
    codec.push_back(word);
  return EncodeFixture(fixture.Name, ToneArgs(fixture.SampleRate, 2, codec));
}

void ExpectRate(const std::string& text, const TRate& rate) {
  if (rate.Exact != nullptr) {
    EXPECT_EQ(text, rate.Exact);
    return;
  }
  // An estimate must read "~N kbps"; the number lies between the tilde and the five characters of
  // " kbps".
  ASSERT_TRUE(text.starts_with("~") && text.ends_with(" kbps")) << text;
  int64_t kbps = 0;
  // For "~127 kbps" (9 characters) the parse covers indexes 1 to 3 and gives 127. The end pointer
  // must land exactly at index 4, so any stray character makes the parse fail.
  const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size() - 5, kbps);
  ASSERT_TRUE(error == std::errc() && end == text.data() + text.size() - 5) << text;
  EXPECT_GE(kbps, rate.Low) << text;
  EXPECT_LE(kbps, rate.High) << text;
}

// The combined call gives what the four separate calls give.
void ExpectSameAsSeparateCalls(const std::filesystem::path& path, const TAudioFormatInfo& info) {
  // The playtime is read once and passed to AudioBitRateText, so the estimate uses the same
  // seconds that info.PlayTime reports.
  const double playTime = AudioPlaytime(path);
  EXPECT_EQ(info.PlayTime, playTime) << path;
  EXPECT_EQ(info.FormatName, AudioFormatName(path)) << path;
  EXPECT_EQ(info.BitRateText, AudioBitRateText(path, playTime)) << path;
  EXPECT_EQ(info.DataSize, AudioDataSize(path)) << path;
}

TEST(AudioFormatInfoTest, EncodedFiles) {
  for (const TFixture& fixture : Fixtures()) {
    SCOPED_TRACE(fixture.Name);
    const auto path = Encode(fixture);
    ASSERT_FALSE(path.empty());
    const TAudioFormatInfo info = ReadAudioFormatInfo(path);
    EXPECT_EQ(info.FormatName, fixture.Format);
    // The tolerance in samples becomes seconds: 1152 / 44100 is about 0.026 s for the MP3
    // fixtures. The 1e-9 lets the zero-tolerance WAV and FLAC fixtures pass despite floating-point
    // error.
    EXPECT_NEAR(info.PlayTime, 2.0, static_cast<double>(fixture.Tolerance) / fixture.SampleRate + 1e-9);
    ExpectRate(info.BitRateText, fixture.Rate);
    EXPECT_GT(info.DataSize, 0);
    // Tags are left out of the data size, so it can never exceed the file size.
    EXPECT_LE(info.DataSize, static_cast<int64_t>(std::filesystem::file_size(path)));
    ExpectSameAsSeparateCalls(path, info);
  }
}

TEST(AudioFormatInfoTest, NamesWithoutAParser) {
  const auto mp3 =
      EncodeFixture("audioinfo_cbr.mp3", ToneArgs(44100, 2, {"-c:a", "libmp3lame", "-b:a", "128k"}));
  ASSERT_FALSE(mp3.empty());
  TTempDir dir;
  // Without an extension the decoder still knows the format, and the bit
  // rate is estimated.
  std::filesystem::copy_file(mp3, dir / "song");
  WriteFile(dir / "notes.xyz", "not audio at all");
  WriteFile(dir / "README", "not audio at all");

  const TAudioFormatInfo noExtension = ReadAudioFormatInfo(dir / "song");
  EXPECT_EQ(noExtension.FormatName, "MPEG I Layer 3");
  // Without an extension the rate is an estimate, so the exact "128 kbps" of the named copy
  // becomes a range.
  ExpectRate(noExtension.BitRateText, {nullptr, 115, 140});

  const TAudioFormatInfo unknown = ReadAudioFormatInfo(dir / "notes.xyz");
  // An unknown extension is upper-cased as the name, with no playtime and no rate. The whole
  // 16-byte text counts as data.
  EXPECT_EQ(unknown.FormatName, "XYZ");
  EXPECT_EQ(unknown.PlayTime, 0);
  EXPECT_EQ(unknown.BitRateText, "");
  EXPECT_EQ(unknown.DataSize, 16);

  // With no extension and nothing to decode, the name is empty.
  EXPECT_EQ(ReadAudioFormatInfo(dir / "README").FormatName, "");

  for (const char* name : {"song", "notes.xyz", "README"})
    ExpectSameAsSeparateCalls(dir / name, ReadAudioFormatInfo(dir / name));
}

TEST(AudioFormatInfoTest, VanishedFileGivesTheFailureValues) {
  TTempDir dir;
  const auto path = dir / "vanished.m4a";
  const TAudioFormatInfo info = ReadAudioFormatInfo(path);
  EXPECT_EQ(info.PlayTime, 0);
  // The name still comes from the extension, even though the file is missing.
  EXPECT_EQ(info.FormatName, "M4A");
  EXPECT_EQ(info.BitRateText, "");
  EXPECT_EQ(info.DataSize, 0);
  ExpectSameAsSeparateCalls(path, info);
  // A folder in place of a file fails the same way.
  EXPECT_EQ(ReadAudioFormatInfo(dir.Path()).PlayTime, 0);
}

TEST(AudioFormatInfoTest, SeveralThreadsAtOnce) {
  std::vector<std::filesystem::path> paths;
  std::vector<TAudioFormatInfo> expected;
  for (const TFixture& fixture : Fixtures()) {
    paths.push_back(Encode(fixture));
    ASSERT_FALSE(paths.back().empty());
    // The single-threaded results are the reference. Encoding also happens here, so the threads
    // only read the files.
    expected.push_back(ReadAudioFormatInfo(paths.back()));
  }
  std::vector<std::vector<TAudioFormatInfo>> results(4);
  std::vector<std::thread> threads;
  // Each thread appends only to its own results vector and only reads paths, so no lock is needed.
  for (auto& result : results)
    threads.emplace_back([&paths, &result] {
      for (const auto& path : paths)
        result.push_back(ReadAudioFormatInfo(path));
    });
  // All threads must finish before their vectors are compared.
  for (auto& thread : threads)
    thread.join();
  for (const auto& result : results) {
    ASSERT_EQ(result.size(), expected.size());
    for (size_t i = 0; i < result.size(); ++i) {
      EXPECT_EQ(result[i].PlayTime, expected[i].PlayTime) << paths[i];
      EXPECT_EQ(result[i].FormatName, expected[i].FormatName) << paths[i];
      EXPECT_EQ(result[i].BitRateText, expected[i].BitRateText) << paths[i];
      EXPECT_EQ(result[i].DataSize, expected[i].DataSize) << paths[i];
    }
  }
}

}  // namespace
}  // namespace sonalyne
