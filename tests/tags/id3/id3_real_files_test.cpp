// Tags and audio written by the ffmpeg command, read back.
#include <gtest/gtest.h>

#include <cstring>

#include "id3v2_test_load.h"
#include "platform/io/file_stream.h"
#include "support/audio_fixtures.h"
#include "support/temp_dir.h"
#include "tags/id3/id3v1_tag.h"

namespace sonalyne {
namespace {

using namespace test;

// The texts mix accented Latin letters, a symbol inside the Basic Multilingual Plane and one
// outside it, so GetUnicodeText must return them unchanged as UTF-8.
const std::string kArtist = "Zoë Ångström";
const std::string kTitle = "Café ☕ 🎵";
const std::string kAlbum = "Ålbum";

// The lavfi input generates a one-second 440 Hz sine at the given rate; the extra options are
// appended after the input, so they apply to the output file.
std::vector<std::string> ToneArgs(int sampleRate, std::vector<std::string> more) {
  std::vector<std::string> args = {"-f", "lavfi", "-i",
                                   "sine=frequency=440:duration=1:sample_rate=" + std::to_string(sampleRate)};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

std::vector<std::string> Metadata() {
  return {"-metadata", "artist=" + kArtist, "-metadata", "title=" + kTitle, "-metadata", "album=" + kAlbum};
}

// The extra options go between the codec settings and the metadata, so a case can choose, for
// example, the ID3v2 version.
std::vector<std::string> Mp3Args(std::vector<std::string> more) {
  std::vector<std::string> args = ToneArgs(44100, {"-c:a", "libmp3lame", "-b:a", "128k"});
  args.insert(args.end(), more.begin(), more.end());
  const auto metadata = Metadata();
  args.insert(args.end(), metadata.begin(), metadata.end());
  return args;
}

TEST(ID3RealFilesTest, ID3v2TagsOnMP3ReadBackWithTheirTexts) {
  struct TCase {
    std::string Fixture;
    std::vector<std::string> Args;
    uint8_t Version;
  };
  // Without -id3v2_version the encoder writes version 4, which is why the first case expects 4.
  const std::vector<TCase> cases = {
      {"id3_v24.mp3", Mp3Args({}), 4},
      {"id3_v23.mp3", Mp3Args({"-id3v2_version", "3"}), 3},
  };
  for (const auto& c : cases) {
    // EncodeFixture returns an empty path when encoding fails, and the assertion stops the test
    // there.
    const auto path = EncodeFixture(c.Fixture, c.Args);
    ASSERT_FALSE(path.empty());
    TID3v2Tag tag;
    ASSERT_EQ(tag.LoadFromFile(path), kID3v2Ok) << c.Fixture;
    EXPECT_TRUE(tag.Loaded);
    EXPECT_EQ(tag.MajorVersion, c.Version) << c.Fixture;
    EXPECT_EQ(tag.GetUnicodeText("TPE1"), kArtist) << c.Fixture;
    EXPECT_EQ(tag.GetUnicodeText("TIT2"), kTitle) << c.Fixture;
    EXPECT_EQ(tag.GetUnicodeText("TALB"), kAlbum) << c.Fixture;
    EXPECT_EQ(tag.SourceFileType(), TSourceFileType::sftMPEG) << c.Fixture;
    // The first MPEG frame is expected at the offset equal to the tag's Size, so the audio search
    // must begin right after the tag.
    EXPECT_EQ(tag.MPEGInfo.Position, tag.Size) << c.Fixture;
    EXPECT_EQ(tag.MPEGInfo.Version, TMPEGVersion::tmpegv1) << c.Fixture;
    EXPECT_EQ(tag.MPEGInfo.Layer, TMPEGLayer::tmpegl3) << c.Fixture;
    EXPECT_EQ(tag.MPEGInfo.SampleRate, 44100u) << c.Fixture;
    // The encoder marks its constant-rate streams with an Info header.
    EXPECT_TRUE(tag.MPEGInfo.HasInfo) << c.Fixture;
    EXPECT_FALSE(tag.MPEGInfo.VBR) << c.Fixture;
    // The 128 kbps requested by -b:a 128k must be reported as 128 by BitRate.
    EXPECT_EQ(tag.BitRate(), 128) << c.Fixture;
    EXPECT_NEAR(tag.PlayTime(), 1.0, 0.03) << c.Fixture;
    // One second at 44100 Hz is 44100 samples; 3% allows 1323 samples either way.
    EXPECT_NEAR(static_cast<double>(tag.SampleCount()), 44100, 44100 * 0.03) << c.Fixture;
  }
}

TEST(ID3RealFilesTest, ID3v1TagAtTheEnd) {
  // The track option makes the ID3v1 tag revision 1.1, which is what Revision1 checks.
  const auto path = EncodeFixture(
      "id3_v1.mp3", ToneArgs(44100, {"-c:a", "libmp3lame", "-b:a", "64k", "-write_id3v1", "1", "-metadata",
                                     "artist=Plain Artist", "-metadata", "title=Plain Title", "-metadata",
                                     "album=Plain Album", "-metadata", "date=2024", "-metadata", "track=7"}));
  ASSERT_FALSE(path.empty());
  TID3v1Tag tag;
  ASSERT_EQ(tag.LoadFromFile(path), kID3v1Ok);
  EXPECT_EQ(tag.Artist, "Plain Artist");
  EXPECT_EQ(tag.Title, "Plain Title");
  EXPECT_EQ(tag.Album, "Plain Album");
  EXPECT_EQ(tag.Year, "2024");
  EXPECT_EQ(tag.Track, 7);
  EXPECT_TRUE(tag.Revision1);

  // The ID3v2 reader sees the same file as MPEG audio with an ID3v1 tag after it.
  TID3v2Tag id3v2;
  EXPECT_EQ(id3v2.LoadFromFile(path), kID3v2Ok);
  EXPECT_EQ(id3v2.SourceFileType(), TSourceFileType::sftMPEG);
  // No APEv2 tag is written, so its size must stay 0 while the trailing ID3v1 tag is still
  // recognised.
  EXPECT_EQ(id3v2.APEv2TagSize, 0);
  EXPECT_NEAR(id3v2.PlayTime(), 1.0, 0.03);
}

TEST(ID3RealFilesTest, VariableRateMP3HasAXingHeader) {
  // The -q:a quality setting produces variable bit rate, which is marked by a Xing header instead
  // of an Info header.
  const auto path = EncodeFixture("id3_vbr.mp3", ToneArgs(44100, {"-c:a", "libmp3lame", "-q:a", "4"}));
  ASSERT_FALSE(path.empty());
  TID3v2Tag tag;
  tag.LoadFromFile(path);
  EXPECT_EQ(tag.SourceFileType(), TSourceFileType::sftMPEG);
  EXPECT_TRUE(tag.MPEGInfo.HasXing);
  EXPECT_TRUE(tag.MPEGInfo.VBR);
  EXPECT_GT(tag.MPEGInfo.FrameCount, 30);
  // The encoder's short version string is read as exactly 9 characters.
  EXPECT_EQ(tag.MPEGInfo.EncoderShortVersionString.size(), 9u);
  EXPECT_GT(tag.MPEGInfo.EncoderDelay, 0);
  EXPECT_NEAR(tag.PlayTime(), 1.0, 0.03);
  EXPECT_GT(tag.BitRate(), 8);
  EXPECT_LT(tag.BitRate(), 320);
}

TEST(ID3RealFilesTest, MPEG25FramesAtTheLowestRates) {
  // All three rates belong to MPEG 2.5, the lowest sample-rate family.
  for (uint32_t rate : {8000u, 11025u, 12000u}) {
    const auto path = EncodeFixture("id3_mpeg25_" + std::to_string(rate) + ".mp3",
                                    ToneArgs(static_cast<int>(rate), {"-c:a", "libmp3lame", "-b:a", "24k"}));
    ASSERT_FALSE(path.empty());
    TID3v2Tag tag;
    tag.LoadFromFile(path);
    EXPECT_EQ(tag.SourceFileType(), TSourceFileType::sftMPEG) << rate;
    EXPECT_EQ(tag.MPEGInfo.Version, TMPEGVersion::tmpegv25) << rate;
    EXPECT_EQ(tag.MPEGInfo.SampleRate, rate) << rate;
    const TMPEGHeader& info = tag.MPEGInfo;
    EXPECT_GT(info.BitRate, 0u) << rate;
    // For MPEG 2 and 2.5 layer III, the frame size is 72000 times the bit rate in kbps over the
    // sample rate, in integer division, plus one padding byte: 24 kbps at 8000 Hz gives 72000 * 24
    // / 8000 = 216, or 217 when padded.
    EXPECT_EQ(info.FrameSize, static_cast<int32_t>(72000 * info.BitRate / rate + (info.Padding ? 1 : 0)))
        << rate;
    // The tolerance is wider here than for 44100 Hz, because frames at these rates are longer
    // relative to one second.
    EXPECT_NEAR(tag.PlayTime(), 1.0, 0.1) << rate;
  }
}

TEST(ID3RealFilesTest, ID3ChunkInAiff) {
  std::vector<std::string> args = ToneArgs(44100, {"-c:a", "pcm_s16be", "-write_id3v2", "1"});
  const auto metadata = Metadata();
  args.insert(args.end(), metadata.begin(), metadata.end());
  const auto path = EncodeFixture("id3_tagged.aiff", args);
  ASSERT_FALSE(path.empty());
  TID3v2Tag tag;
  ASSERT_EQ(tag.LoadFromFile(path), kID3v2Ok);
  EXPECT_EQ(tag.SourceFileType(), TSourceFileType::sftAIFF);
  EXPECT_EQ(tag.GetUnicodeText("TPE1"), kArtist);
  EXPECT_EQ(tag.GetUnicodeText("TIT2"), kTitle);
  EXPECT_EQ(tag.AIFFInfo.Channels, 1);
  // One second of mono audio at 44100 Hz is 44100 sample frames.
  EXPECT_EQ(tag.AIFFInfo.SampleFrames, 44100u);
  EXPECT_DOUBLE_EQ(tag.AIFFInfo.SampleRate, 44100.0);
  EXPECT_DOUBLE_EQ(tag.PlayTime(), 1.0);
  // 16-bit mono at 44100 Hz is 44100 * 16 = 705600 bits per second, so a value of 705 or 706
  // passes.
  EXPECT_NEAR(tag.BitRate(), 706, 1);
}

// The wav muxer of the installed ffmpeg writes no ID3 chunk, so the tag ffmpeg
// wrote for an MP3 is appended to a WAV file it wrote, as an "id3 " chunk.
TEST(ID3RealFilesTest, ID3ChunkInWav) {
  const auto wav = EncodeFixture("id3_plain.wav", ToneArgs(8000, {"-c:a", "pcm_s16le"}));
  const auto mp3 = EncodeFixture("id3_v23.mp3", Mp3Args({"-id3v2_version", "3"}));
  ASSERT_FALSE(wav.empty());
  ASSERT_FALSE(mp3.empty());
  std::string wavBytes = ReadFile(wav);
  const std::string mp3Bytes = ReadFile(mp3);
  ASSERT_EQ(mp3Bytes.substr(0, 3), "ID3");
  // Bytes 6 to 9 of an ID3v2 header hold the tag size as a synchsafe integer, with 7 bits per
  // byte.
  const auto* size = reinterpret_cast<const uint8_t*>(mp3Bytes.data() + 6);
  // The header's 10 bytes are added to the stated size: bytes 0, 0, 2, 1 give (2 << 7 | 1) = 257,
  // so the tag is 267 bytes.
  const size_t tagSize = 10 + (size[0] << 21 | size[1] << 14 | size[2] << 7 | size[3]);
  const std::string tag = mp3Bytes.substr(0, tagSize);
  const TBytes header = Concat({Bytes("id3 "), LittleEndian32(static_cast<uint32_t>(tag.size()))});
  // The chunk size field holds the unpadded length, and one zero byte is appended when that length
  // is odd, to keep the next chunk on an even offset.
  wavBytes += std::string(header.begin(), header.end()) + tag + (tag.size() % 2 ? std::string(1, '\0') : "");
  // The RIFF size field at bytes 4 to 7 counts everything after the "RIFF" id and the size field
  // itself, hence the file length minus 8.
  const TBytes riffSize = LittleEndian32(static_cast<uint32_t>(wavBytes.size() - 8));
  std::memcpy(wavBytes.data() + 4, riffSize.data(), 4);
  TTempDir dir;
  WriteFile(dir / "tagged.wav", wavBytes);

  TID3v2Tag reader;
  ASSERT_EQ(reader.LoadFromFile(dir / "tagged.wav"), kID3v2Ok);
  EXPECT_EQ(reader.SourceFileType(), TSourceFileType::sftWAVE);
  EXPECT_EQ(reader.GetUnicodeText("TPE1"), kArtist);
  EXPECT_EQ(reader.GetUnicodeText("TIT2"), kTitle);
  EXPECT_EQ(reader.WAVInfo.SamplesPerSec, 8000u);
  EXPECT_EQ(reader.WAVInfo.Channels, 1);
  // One second at 8000 Hz is 8000 samples.
  EXPECT_EQ(reader.SampleCount(), 8000);
  EXPECT_DOUBLE_EQ(reader.PlayTime(), 1.0);
  // 16-bit mono at 8000 Hz is 8000 * 16 = 128000 bits per second, reported as 128.
  EXPECT_EQ(reader.BitRate(), 128);
}

}  // namespace
}  // namespace sonalyne
