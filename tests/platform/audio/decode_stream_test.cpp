#include "platform/audio/decode_stream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/audio_error.h"
#include "platform/audio/channel_type.h"
#include "support/audio_fixtures.h"
#include "support/temp_dir.h"
#include "tone_fixtures.h"

namespace sonalyne {
namespace {

constexpr uint32_t kDecodeFlags = kOpenDecode | kOpenFloat | kOpenPrescan;
constexpr int kToneSeconds = 8;

using test::ChirpInput;
using test::Join;

// MPEG-1 Layer I, 48 kHz mono, 32 kbit/s: 32-byte frames of 384 samples. With
// every bit allocation zero the frame carries no samples and decodes to
// silence; no encoder for this layer exists on the test machines.
std::filesystem::path SilentLayer1(int frames) {
  const std::filesystem::path path = test::FixtureCacheDir() / ("silence" + std::to_string(frames) + ".mp1");
  if (std::filesystem::exists(path)) return path;
  std::string bytes;
  for (int i = 0; i < frames; ++i) {
    std::string frame(32, '\0');
    frame[0] = '\xFF';
    frame[1] = '\xFF';  // sync, MPEG-1, Layer I, no CRC
    frame[2] = '\x14';  // 32 kbit/s, 48 kHz, no padding
    frame[3] = '\xC0';  // single channel
    bytes += frame;
  }
  // Written aside and renamed, so test programs running at once never read half a file.
  const auto temporary = path.string() + ".tmp-" + std::to_string(::getpid());
  test::WriteFile(temporary, bytes);
  std::filesystem::rename(temporary, path);
  return path;
}

// One row per file type of the settings dialog (and a few channel types that
// only show with other contents). Tolerance: sample frames the decoded length
// may differ from the tone's, one codec frame plus the encoder delay that a
// container without gapless information cannot state.
struct TDecodeCase {
  std::string Name;  // test name: the extension, with what makes the row special
  std::string Fixture;
  std::vector<std::string> Args;  // ffmpeg arguments; empty for rows built another way
  uint32_t CType;
  int Rate;
  int Channels;
  int64_t Tolerance;
  bool Lossless;
};

std::ostream& operator<<(std::ostream& out, const TDecodeCase& c) {
  return out << c.Name;
}

std::vector<TDecodeCase> DecodeCases() {
  const auto mono = ChirpInput(44100, 1, kToneSeconds);
  const auto stereo = ChirpInput(44100, 2, kToneSeconds);
  return {
      {"AAC", "chirp8.aac", Join(stereo, {"-c:a", "aac", "-b:a", "96k"}), kCTypeStreamAac, 44100, 2, 2048,
       false},
      {"AC3", "chirp8.ac3", Join(stereo, {"-c:a", "ac3"}), kCTypeStreamAc3, 44100, 2, 2048, false},
      {"AIF", "chirp8.aif", Join(mono, {"-c:a", "pcm_s16be"}), kCTypeStreamAiff, 44100, 1, 0, true},
      {"AIFC", "chirp8.aifc", Join(stereo, {"-c:a", "pcm_s16le", "-f", "aiff"}), kCTypeStreamAiff, 44100, 2,
       0, true},
      {"AIFF", "chirp8.aiff", Join(stereo, {"-c:a", "pcm_s16be"}), kCTypeStreamAiff, 44100, 2, 0, true},
      {"ALAC", "chirp8.alac", Join(stereo, {"-c:a", "alac", "-f", "mp4"}), kCTypeStreamAlac, 44100, 2, 0,
       true},
      {"APE_decoder_only", "", {}, kCTypeStreamApe, 0, 0, 0, true},
      {"FLA", "chirp8.fla", Join(mono, {"-c:a", "flac", "-f", "flac"}), kCTypeStreamFlac, 44100, 1, 0, true},
      {"FLAC", "chirp8.flac", Join(stereo, {"-c:a", "flac"}), kCTypeStreamFlac, 44100, 2, 0, true},
      {"FLC", "chirp8.flc", Join(stereo, {"-c:a", "flac", "-f", "flac"}), kCTypeStreamFlac, 44100, 2, 0,
       true},
      {"M4A", "chirp8.m4a", Join(stereo, {"-c:a", "aac", "-f", "ipod"}), kCTypeStreamMp4, 44100, 2, 1024,
       false},
      {"M4B", "chirp8.m4b", Join(mono, {"-c:a", "aac", "-f", "ipod"}), kCTypeStreamMp4, 44100, 1, 1024,
       false},
      {"MP1_silent", "", {}, kCTypeStreamMp1, 48000, 1, 0, true},
      {"MP2", "chirp8.mp2", Join(stereo, {"-c:a", "mp2"}), kCTypeStreamMp2, 44100, 2, 2304, false},
      {"MP3_vbr_lame_header", "chirp8.mp3", Join(stereo, {"-c:a", "libmp3lame", "-q:a", "5"}),
       kCTypeStreamMp3, 44100, 2, 1152, false},
      {"MP4", "chirp8.mp4", Join(stereo, {"-c:a", "aac", "-f", "mp4"}), kCTypeStreamMp4, 44100, 2, 1024,
       false},
      {"MPA_mp3_no_header", "chirp8.mpa",
       Join(ChirpInput(22050, 1, kToneSeconds),
            {"-c:a", "libmp3lame", "-b:a", "64k", "-write_xing", "0", "-f", "mp3"}),
       kCTypeStreamMp3, 22050, 1, 2304, false},
      {"MPC", "chirp8.mpc", {}, kCTypeStreamMpc, 44100, 2, 2304, false},
      {"MPG_mp2", "chirp8.mpg", Join(mono, {"-c:a", "mp2", "-f", "mp2"}), kCTypeStreamMp2, 44100, 1, 2304,
       false},
      {"OGA_flac", "chirp8.oga", Join(stereo, {"-c:a", "flac", "-f", "ogg"}), kCTypeStreamFlacOgg, 44100, 2,
       0, true},
      {"OGG", "chirp8.ogg", Join(stereo, {"-c:a", "libvorbis", "-q:a", "2"}), kCTypeStreamOgg, 44100, 2, 1024,
       false},
      {"OPUS", "chirp8.opus", Join(ChirpInput(48000, 2, kToneSeconds), {"-c:a", "libopus", "-b:a", "64k"}),
       kCTypeStreamOpus, 48000, 2, 960, false},
      {"SPX", "chirp8.spx", Join(ChirpInput(16000, 1, kToneSeconds), {"-c:a", "libspeex", "-f", "ogg"}),
       kCTypeStreamSpeex, 16000, 1, 640, false},
      {"TTA", "chirp8.tta", Join(stereo, {"-c:a", "tta"}), kCTypeStreamTta, 44100, 2, 0, true},
      {"WAV", "chirp8.wav", Join(stereo, {"-c:a", "pcm_s16le"}), kCTypeStreamWavPcm, 44100, 2, 0, true},
      {"WAV_float", "chirp8-float.wav", Join(mono, {"-c:a", "pcm_f32le"}), kCTypeStreamWavFloat, 44100, 1, 0,
       true},
      {"WMA", "chirp8.wma", Join(stereo, {"-c:a", "wmav2"}), kCTypeStreamWma, 44100, 2, 4096, false},
      {"WMA_with_mp3", "chirp8-mp3.wma", Join(stereo, {"-c:a", "libmp3lame", "-f", "asf"}),
       kCTypeStreamWmaMp3, 44100, 2, 2304, false},
      {"WV", "chirp8.wv", Join(stereo, {"-c:a", "wavpack"}), kCTypeStreamWavPack, 44100, 2, 0, true},
      {"ADX", "chirp8.adx", Join(stereo, {"-c:a", "adpcm_adx", "-f", "adx"}), kCTypeStreamAdx, 44100, 2, 32,
       false},
  };
}

std::filesystem::path MakeCaseFixture(const TDecodeCase& c) {
  if (c.Name == "MP1_silent") return SilentLayer1(kToneSeconds * 125);
  if (c.Name == "MPC") {
    const auto wav = test::EncodeFixture("chirp8-for-mpc.wav",
                                         Join(ChirpInput(44100, 2, kToneSeconds), {"-c:a", "pcm_s16le"}));
    return test::MakeFixture(c.Fixture, {"mpcenc", "--silent", "--overwrite", wav.string(), "{OUT}"});
  }
  return test::EncodeFixture(c.Fixture, c.Args);
}

std::vector<float> ReadAll(TDecodeStream& stream, int64_t& bytes) {
  std::vector<float> all;
  // An odd sample count per read crosses frame and decoder-frame boundaries.
  std::vector<float> chunk(1021);
  bytes = 0;
  for (;;) {
    const int32_t got = stream.Read(chunk.data(), static_cast<int32_t>(chunk.size() * sizeof(float)));
    if (got <= 0) {
      EXPECT_EQ(got, 0);
      EXPECT_EQ(AudioErrorCode(), static_cast<int32_t>(TAudioError::Ended));
      return all;
    }
    all.insert(all.end(), chunk.begin(), chunk.begin() + got / 4);
    bytes += got;
  }
}

// Reads `count` samples at sample index `at` after moving there and compares
// them with what reading from the start gave.
void ExpectSeekMatches(TDecodeStream& stream, const std::vector<float>& all, int64_t at, size_t count,
                       bool lossless) {
  ASSERT_TRUE(stream.SetPosition(at * 4)) << "to sample " << at << ": " << AudioErrorText();
  EXPECT_EQ(stream.GetPosition(), at * 4);
  count = std::min(count, all.size() - static_cast<size_t>(at));
  std::vector<float> got(count);
  ASSERT_EQ(stream.ReadFloat(got.data(), static_cast<int64_t>(count)), static_cast<int64_t>(count));
  float worst = 0.0f;
  for (size_t i = 0; i < count; ++i)
    worst = std::max(worst, std::fabs(got[i] - all[static_cast<size_t>(at) + i]));
  // Lossy decoders restart their history at a seek point; after the pre-roll
  // they agree closely, while one sample off would differ by about 0.02.
  EXPECT_LE(worst, lossless ? 0.0f : 1e-3f) << "at sample " << at;
}

class DecodeStreamTypeTest : public testing::TestWithParam<TDecodeCase> {};

TEST_P(DecodeStreamTypeTest, OpensWithItsTypeAndExactLengthAndSeeksToTheSample) {
  const TDecodeCase& c = GetParam();
  if (c.Fixture.empty() && c.Name != "MP1_silent") {
    // No encoder exists for it: what can be checked is that FFmpeg decodes it.
    EXPECT_TRUE(DecoderAvailable(c.CType));
    return;
  }
  const std::filesystem::path path = MakeCaseFixture(c);
  ASSERT_FALSE(path.empty());
  auto stream = TDecodeStream::Open(path, kDecodeFlags);
  ASSERT_TRUE(stream) << AudioErrorText();
  EXPECT_EQ(stream->Info().CType, c.CType);
  EXPECT_EQ(stream->Info().SampleRate, static_cast<uint32_t>(c.Rate));
  EXPECT_EQ(stream->Info().Channels, static_cast<uint32_t>(c.Channels));
  EXPECT_TRUE(DecoderAvailable(c.CType));

  const int64_t frameBytes = 4 * c.Channels;
  const int64_t length = stream->GetLength();
  const int64_t toneFrames = static_cast<int64_t>(kToneSeconds * c.Rate);
  EXPECT_LE(std::llabs(length / frameBytes - toneFrames), c.Tolerance) << "length " << length / frameBytes;
  EXPECT_NEAR(stream->BytesToSeconds(length), kToneSeconds, static_cast<double>(c.Tolerance) / c.Rate + 1e-9);

  int64_t decodedBytes = 0;
  const std::vector<float> all = ReadAll(*stream, decodedBytes);
  EXPECT_EQ(decodedBytes, length) << "the pre-scanned length differs from what decoding gave";
  EXPECT_EQ(stream->GetPosition(), decodedBytes);
  EXPECT_EQ(stream->IsActive(), TChannelActivity::Stopped);
  if (c.Name == "MP1_silent") {
    EXPECT_TRUE(std::all_of(all.begin(), all.end(), [](float v) { return v == 0.0f; }));
  }

  // Moves far from anything decoded, which a fresh stream makes by seeking:
  // to the end, far back, far forward, back again; then a short step back
  // (kept in memory) and the start.
  stream = TDecodeStream::Open(path, kDecodeFlags);
  ASSERT_TRUE(stream);
  ASSERT_TRUE(stream->SetPosition(length));
  EXPECT_EQ(stream->Read(nullptr, 0), 0);
  const int64_t samples = static_cast<int64_t>(all.size());
  for (const int64_t at :
       {samples * 3 / 10 + 1, samples * 9 / 10 + 3, samples * 55 / 100, samples * 55 / 100 - 999, int64_t{0}})
    ExpectSeekMatches(*stream, all, at, 2000, c.Lossless);
  EXPECT_FALSE(stream->SetPosition(length + 4));
  EXPECT_EQ(AudioErrorCode(), static_cast<int32_t>(TAudioError::Position));
}

INSTANTIATE_TEST_SUITE_P(FileTypes, DecodeStreamTypeTest, testing::ValuesIn(DecodeCases()),
                         [](const testing::TestParamInfo<TDecodeCase>& row) { return row.param.Name; });

// A lossy decoder warms up after a seek: what it gives for the first frames
// differs from what reading from the start gives, and must never be served
// by a later step back. Each step back follows a fresh seek far forward.
TEST(DecodeStreamTest, StepsBackAfterASeekReadWhatReadingFromTheStartReads) {
  for (const TDecodeCase& c : DecodeCases()) {
    if (c.Lossless || c.Fixture.empty()) continue;
    SCOPED_TRACE(c.Name);
    const std::filesystem::path path = MakeCaseFixture(c);
    auto stream = TDecodeStream::Open(path, kDecodeFlags);
    ASSERT_TRUE(stream);
    int64_t bytes = 0;
    const std::vector<float> all = ReadAll(*stream, bytes);
    const int64_t channels = c.Channels;
    const int64_t target = static_cast<int64_t>(all.size()) * 3 / 4 / channels * channels;
    for (int64_t back = 0; back <= 3 * c.Rate / 2; back += c.Rate / 40) {
      ASSERT_TRUE(stream->SetPosition(0));
      ASSERT_TRUE(stream->SetPosition(target * 4));
      ExpectSeekMatches(*stream, all, target - back * channels, 200, false);
    }
  }
}

TEST(DecodeStreamTest, RefusesWhatIsNotAnAudioFileWithAReason) {
  test::TTempDir dir;
  std::string text;
  for (int i = 0; i < 100; ++i)
    text += "This is a plain text file and not audio at all.\n";
  test::WriteFile(dir / "text.mp3", text);
  test::WriteFile(dir / "empty.wav", "");
  std::string noise;
  uint32_t state = 12345;
  for (int i = 0; i < 8192; ++i)
    noise += static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
  test::WriteFile(dir / "noise.ogg", noise);
  const struct {
    std::filesystem::path Path;
    TAudioError Code;
  } cases[] = {
      {dir / "missing.mp3", TAudioError::FileOpen}, {dir.Path(), TAudioError::FileOpen},
      {dir / "empty.wav", TAudioError::FileFormat}, {dir / "text.mp3", TAudioError::FileFormat},
      {dir / "noise.ogg", TAudioError::FileFormat},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path.string());
    EXPECT_FALSE(TDecodeStream::Open(c.Path, kDecodeFlags));
    EXPECT_EQ(AudioErrorCode(), static_cast<int32_t>(c.Code));
    EXPECT_FALSE(AudioErrorText().empty());
  }
  const auto wav = test::EncodeFixture("chirp.wav", Join(ChirpInput(44100, 2), {"-c:a", "pcm_s16le"}));
  EXPECT_FALSE(TDecodeStream::Open(wav, kOpenFloat | kOpenPrescan));
  EXPECT_EQ(AudioErrorCode(), static_cast<int32_t>(TAudioError::NotAvailable));
}

TEST(DecodeStreamTest, SixteenBitStreamsCarryTheSameSamples) {
  const auto wav = test::EncodeFixture("chirp.wav", Join(ChirpInput(44100, 2), {"-c:a", "pcm_s16le"}));
  auto floats = TDecodeStream::Open(wav, kDecodeFlags);
  auto shorts = TDecodeStream::Open(wav, kOpenDecode | kOpenPrescan);
  ASSERT_TRUE(floats && shorts);
  EXPECT_EQ(shorts->GetLength() * 2, floats->GetLength());
  EXPECT_DOUBLE_EQ(shorts->BytesToSeconds(shorts->GetLength()), 2.0);
  EXPECT_EQ(shorts->Info().Flags, kOpenDecode | kOpenPrescan);
  std::vector<float> f(3001);
  std::vector<int16_t> i(3001);
  ASSERT_EQ(floats->ReadFloat(f.data(), 3001), 3001);
  // An odd byte count reads whole samples only.
  ASSERT_EQ(shorts->Read(i.data(), 3001 * 2 + 1), 3001 * 2);
  for (size_t k = 0; k < f.size(); ++k)
    ASSERT_EQ(i[k], static_cast<int16_t>(f[k] * 32768.0f)) << k;
  EXPECT_EQ(shorts->GetPosition(), 3001 * 2);

  EXPECT_EQ(floats->PushQueuedBytes(), -1);
  EXPECT_EQ(AudioErrorCode(), static_cast<int32_t>(TAudioError::NotAvailable));
  EXPECT_LT(floats->BytesToSeconds(-1), 0.0);
  EXPECT_EQ(floats->Read(f.data(), -4), -1);
  EXPECT_EQ(AudioErrorCode(), static_cast<int32_t>(TAudioError::Parameter));
}

// Without a pre-scan the length is what the container states (here an
// estimate from the bit rate of an MP3 without a frame count); once the end
// has been decoded it is exact.
TEST(DecodeStreamTest, LengthWithoutPrescanBecomesExactAtTheEnd) {
  const auto mpa = test::EncodeFixture(
      "chirp.mpa",
      Join(ChirpInput(22050, 1), {"-c:a", "libmp3lame", "-b:a", "64k", "-write_xing", "0", "-f", "mp3"}));
  auto stream = TDecodeStream::Open(mpa, kOpenDecode | kOpenFloat);
  ASSERT_TRUE(stream);
  EXPECT_NEAR(stream->BytesToSeconds(stream->GetLength()), 2.0, 0.2);
  int64_t bytes = 0;
  ReadAll(*stream, bytes);
  EXPECT_EQ(stream->GetLength(), bytes);
}

// A damaged stretch in the middle or a cut-off end still decodes what is
// readable, to an end that the length agrees with.
TEST(DecodeStreamTest, DamagedFilesDecodeTheirReadablePart) {
  const auto mp3 =
      test::EncodeFixture("chirp.mp3", Join(ChirpInput(44100, 2), {"-c:a", "libmp3lame", "-q:a", "5"}));
  const std::string original = test::ReadFile(mp3);
  test::TTempDir dir;
  std::string damaged = original;
  for (size_t i = damaged.size() / 2; i < damaged.size() / 2 + 1500; ++i)
    damaged[i] = static_cast<char>(i * 7);
  test::WriteFile(dir / "damaged.mp3", damaged);
  test::WriteFile(dir / "cut.mp3", original.substr(0, original.size() / 2 + 333));
  for (const char* name : {"damaged.mp3", "cut.mp3"}) {
    SCOPED_TRACE(name);
    auto stream = TDecodeStream::Open(dir / name, kDecodeFlags);
    ASSERT_TRUE(stream) << AudioErrorText();
    int64_t bytes = 0;
    ReadAll(*stream, bytes);
    EXPECT_GT(bytes, stream->Info().SampleRate * 2 * 4 / 2 - 40000);
    EXPECT_EQ(stream->GetLength(), bytes);
    EXPECT_EQ(stream->IsActive(), TChannelActivity::Stopped);
  }
}

}  // namespace
}  // namespace sonalyne
