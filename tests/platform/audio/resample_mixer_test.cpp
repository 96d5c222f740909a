#include "platform/audio/resample_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <thread>
#include <vector>

#include "platform/audio/audio_error.h"
#include "support/audio_fixtures.h"
#include "tone_fixtures.h"

namespace sonalyne {
namespace {

using test::ChirpInput;
using test::Join;
using test::SineInput;

constexpr uint32_t kFlags = kOpenDecode | kOpenFloat | kOpenPrescan;
// 64 x 44100 / 4096: a bin centre for every FFT size (bin = size / 64).
constexpr double kBinFrequency = 689.0625;

// One second of stereo float samples, a different tone in each channel.
std::filesystem::path TwoTones() {
  return test::EncodeFixture(
      "two-tones.wav", {"-f", "lavfi", "-i", "aevalsrc=0.5*sin(2*PI*440*t)|0.25*sin(2*PI*660*t):s=44100:d=1",
                        "-c:a", "pcm_f32le"});
}

int PeakBin(const std::vector<float>& magnitudes) {
  return static_cast<int>(std::max_element(magnitudes.begin(), magnitudes.end()) - magnitudes.begin());
}

// The fingerprint decoder's loop: spectra until the mixer ends, not counting
// the one during which the source reached its end.
struct TSpectra {
  std::vector<int> Peaks;           // peak bin of each counted spectrum
  int Returned = 0;                 // spectra the mixer gave, the uncounted last ones included
  std::vector<size_t> MonoSamples;  // of each spectrum given, without padding
};

TSpectra CollectSpectra(const std::filesystem::path& path, int32_t fftSize,
                        TMixerChannels channels = TMixerChannels::Source,
                        std::vector<std::vector<float>>* magnitudesOut = nullptr) {
  TSpectra result;
  auto source = TDecodeStream::Open(path, kFlags);
  EXPECT_TRUE(source) << AudioErrorText();
  if (!source) return result;
  auto mixer = TResampleMixer::Create(*source, 44100, channels);
  EXPECT_TRUE(mixer) << AudioErrorText();
  if (!mixer) return result;
  std::vector<float> magnitudes(static_cast<size_t>(fftSize / 2));
  bool sourceEnded = false;
  while (mixer->IsActive() != TChannelActivity::Stopped) {
    const int32_t n = mixer->GetSpectrum(magnitudes.data(), fftSize);
    EXPECT_NE(n, -1) << AudioErrorText();
    if (n <= 0) break;
    EXPECT_EQ(n, fftSize / 2 * 4);
    ++result.Returned;
    if (magnitudesOut) magnitudesOut->push_back(magnitudes);
    result.MonoSamples.push_back(mixer->LastMonoBlock().size());
    sourceEnded = sourceEnded || source->GetPosition() >= source->GetLength();
    if (!sourceEnded) result.Peaks.push_back(PeakBin(magnitudes));
  }
  EXPECT_EQ(mixer->GetSpectrum(magnitudes.data(), fftSize), 0);
  EXPECT_EQ(AudioErrorCode(), static_cast<int32_t>(TAudioError::Ended));
  return result;
}

TEST(ResampleMixerTest, SinePeaksInItsBinWhateverTheSourceRate) {
  for (const int rate : {44100, 22050}) {
    const auto path = test::EncodeFixture("sine689-" + std::to_string(rate) + ".wav",
                                          Join(SineInput(kBinFrequency, rate, 2), {"-c:a", "pcm_s16le"}));
    for (const int32_t size : {256, 1024, 4096, 16384}) {
      SCOPED_TRACE(testing::Message() << rate << " Hz, FFT " << size);
      const TSpectra spectra = CollectSpectra(path, size);
      ASSERT_FALSE(spectra.Peaks.empty());
      for (const int peak : spectra.Peaks)
        EXPECT_EQ(peak, size / 64);
    }
  }
}

TEST(ResampleMixerTest, AmplitudeOfAToneSurvivesResampling) {
  const auto path = test::EncodeFixture("sine689-22050-mono.wav",
                                        Join(SineInput(kBinFrequency, 22050, 1), {"-c:a", "pcm_s16le"}));
  auto source = TDecodeStream::Open(path, kFlags);
  ASSERT_TRUE(source);
  auto mixer = TResampleMixer::Create(*source, 44100);
  ASSERT_TRUE(mixer);
  std::vector<float> magnitudes(512);
  ASSERT_GT(mixer->GetSpectrum(magnitudes.data(), 1024), 0);
  ASSERT_GT(mixer->GetSpectrum(magnitudes.data(), 1024), 0);
  EXPECT_NEAR(magnitudes[16], 0.125f, 0.005f);  // the sine source's amplitude of 1/8
}

TEST(ResampleMixerTest, SameToneAt22050And44100GivesTheSameNumberOfFrames) {
  const auto low = test::EncodeFixture("chirp-22050.flac", Join(ChirpInput(22050, 2), {"-c:a", "flac"}));
  const auto high = test::EncodeFixture("chirp.flac", Join(ChirpInput(44100, 2), {"-c:a", "flac"}));
  for (const int32_t size : {256, 4096}) {
    SCOPED_TRACE(size);
    const TSpectra a = CollectSpectra(low, size);
    const TSpectra b = CollectSpectra(high, size);
    EXPECT_LE(std::abs(a.Returned - b.Returned), 1);
    EXPECT_LE(std::abs(static_cast<int>(a.Peaks.size()) - static_cast<int>(b.Peaks.size())), 1);
  }
}

// 88200 frames in blocks of 1024: 86 full blocks and a last one of 136 frames
// padded with silence. The source reaches its end while the last block is
// read, so a caller that stops there keeps exactly the 86 full ones.
TEST(ResampleMixerTest, LastPartialBlockIsPaddedAndEndsTheStream) {
  const auto path = test::EncodeFixture("sine689-44100-mono.wav",
                                        Join(SineInput(kBinFrequency, 44100, 1), {"-c:a", "pcm_s16le"}));
  const TSpectra spectra = CollectSpectra(path, 1024);
  EXPECT_EQ(spectra.Returned, 87);
  EXPECT_EQ(spectra.Peaks.size(), 86u);
  // Every sample is handed on once, the padding never.
  ASSERT_EQ(spectra.MonoSamples.size(), 87u);
  EXPECT_EQ(spectra.MonoSamples.front(), 1024u);
  EXPECT_EQ(spectra.MonoSamples.back(), 136u);
  EXPECT_EQ(std::accumulate(spectra.MonoSamples.begin(), spectra.MonoSamples.end(), size_t{0}), 88200u);
}

TEST(ResampleMixerTest, MovingTheSourceRestartsTheOutputThere) {
  const auto path = test::EncodeFixture("chirp-22050.flac", Join(ChirpInput(22050, 2), {"-c:a", "flac"}));
  auto source = TDecodeStream::Open(path, kFlags);
  ASSERT_TRUE(source);
  auto mixer = TResampleMixer::Create(*source, 44100);
  ASSERT_TRUE(mixer);
  EXPECT_EQ(mixer->Channels(), 2u);
  std::vector<float> first(4096), again(4096), frames(2048);
  ASSERT_EQ(mixer->GetSpectrum(first.data(), 8192), 4096 * 4);
  ASSERT_EQ(mixer->Read(frames.data(), 1000), 1000);

  ASSERT_TRUE(mixer->SetSourcePosition(0));
  ASSERT_EQ(mixer->GetSpectrum(again.data(), 8192), 4096 * 4);
  EXPECT_EQ(first, again);

  EXPECT_FALSE(mixer->SetSourcePosition(source->GetLength() + 8));
  EXPECT_EQ(AudioErrorCode(), static_cast<int32_t>(TAudioError::Position));
}

// Leading silence is counted in samples, so the position the fingerprint
// decoder hands over can fall inside a frame: the output must start with that
// whole frame, channels in their places.
TEST(ResampleMixerTest, PositionInsideAFrameStartsWithThatFrame) {
  const auto path = TwoTones();
  auto source = TDecodeStream::Open(path, kFlags);
  ASSERT_TRUE(source);
  std::vector<float> expected(20), got(20);
  ASSERT_TRUE(source->SetPosition(1000 * 8));
  ASSERT_EQ(source->ReadFloat(expected.data(), 20), 20);

  auto mixer = TResampleMixer::Create(*source, 44100);
  ASSERT_TRUE(mixer);
  ASSERT_TRUE(mixer->SetSourcePosition(1000 * 8 + 4));
  ASSERT_EQ(mixer->Read(got.data(), 10), 10);
  EXPECT_EQ(got, expected);

  // Left inside a frame by a direct read, the source is picked up at the next frame.
  ASSERT_TRUE(source->SetPosition(999 * 8 + 4));
  ASSERT_TRUE(mixer->SetSourcePosition(1000 * 8));
  ASSERT_TRUE(source->SetPosition(999 * 8 + 4));
  ASSERT_EQ(mixer->Read(got.data(), 10), 10);
  EXPECT_EQ(got, expected);

  ASSERT_TRUE(mixer->SetSourcePosition(source->GetLength() - 8 * 3 - 4));
  EXPECT_EQ(mixer->Read(got.data(), 10), 4);
  EXPECT_EQ(mixer->Read(got.data(), 10), 0);
  EXPECT_EQ(mixer->IsActive(), TChannelActivity::Stopped);
}

// A mono mixer mixes before resampling instead of after: the same spectra,
// exactly so where nothing is resampled, to rounding where it is.
TEST(ResampleMixerTest, MonoMixerGivesTheSpectraOfTheChannelsMean) {
  for (const int rate : {44100, 48000}) {
    SCOPED_TRACE(rate);
    const auto path = test::EncodeFixture("chirp-" + std::to_string(rate) + "-stereo.flac",
                                          Join(ChirpInput(rate, 2), {"-c:a", "flac"}));
    std::vector<std::vector<float>> stereo, mono;
    const TSpectra a = CollectSpectra(path, 2048, TMixerChannels::Source, &stereo);
    const TSpectra b = CollectSpectra(path, 2048, TMixerChannels::Mono, &mono);
    EXPECT_EQ(a.Peaks, b.Peaks);
    EXPECT_EQ(a.MonoSamples, b.MonoSamples);
    ASSERT_EQ(stereo.size(), mono.size());
    for (size_t f = 0; f < stereo.size(); ++f)
      for (size_t bin = 0; bin < stereo[f].size(); ++bin) {
        if (rate == 44100)
          ASSERT_EQ(stereo[f][bin], mono[f][bin]) << f << " " << bin;
        else
          ASSERT_NEAR(stereo[f][bin], mono[f][bin], 1e-4f) << f << " " << bin;
      }
  }

  // Moved inside a frame, a mono mixer starts with that whole frame too.
  const auto path = TwoTones();
  auto source = TDecodeStream::Open(path, kFlags);
  ASSERT_TRUE(source);
  std::vector<float> frames(20), got(10);
  ASSERT_TRUE(source->SetPosition(1000 * 8));
  ASSERT_EQ(source->ReadFloat(frames.data(), 20), 20);
  auto mixer = TResampleMixer::Create(*source, 44100, TMixerChannels::Mono);
  ASSERT_TRUE(mixer);
  EXPECT_EQ(mixer->Channels(), 1u);
  ASSERT_TRUE(mixer->SetSourcePosition(1000 * 8 + 4));
  ASSERT_EQ(mixer->Read(got.data(), 10), 10);
  for (size_t i = 0; i < got.size(); ++i)
    EXPECT_EQ(got[i], (frames[2 * i] + frames[2 * i + 1]) * 0.5f) << i;
}

TEST(ResampleMixerTest, RefusesInvalidRequests) {
  const auto path = test::EncodeFixture("chirp.flac", Join(ChirpInput(44100, 2), {"-c:a", "flac"}));
  auto source = TDecodeStream::Open(path, kFlags);
  ASSERT_TRUE(source);
  EXPECT_FALSE(TResampleMixer::Create(*source, 0));
  auto mixer = TResampleMixer::Create(*source, 44100);
  ASSERT_TRUE(mixer);
  std::vector<float> magnitudes(16384);
  for (const int32_t size : {0, 128, 1000, 32768}) {
    EXPECT_EQ(mixer->GetSpectrum(magnitudes.data(), size), -1) << size;
    EXPECT_EQ(AudioErrorCode(), static_cast<int32_t>(TAudioError::Parameter));
  }
  EXPECT_EQ(mixer->GetSpectrum(nullptr, 1024), -1);
}

// Each thread decodes its own files; results must equal those of one thread
// alone (the sanitizer build also checks the memory use).
TEST(ResampleMixerTest, ManyThreadsDecodeAtOnce) {
  const std::vector<std::filesystem::path> files = {
      test::EncodeFixture("chirp.mp3", Join(ChirpInput(44100, 2), {"-c:a", "libmp3lame", "-q:a", "5"})),
      test::EncodeFixture("chirp.ogg", Join(ChirpInput(44100, 2), {"-c:a", "libvorbis", "-q:a", "2"})),
      test::EncodeFixture("chirp.flac", Join(ChirpInput(44100, 2), {"-c:a", "flac"})),
      test::EncodeFixture("chirp-22050.flac", Join(ChirpInput(22050, 2), {"-c:a", "flac"})),
      test::EncodeFixture("chirp.opus", Join(ChirpInput(48000, 2), {"-c:a", "libopus", "-b:a", "64k"})),
  };
  const int32_t sizes[] = {256, 512, 2048};
  std::vector<std::vector<int>> expected;
  for (const auto& file : files)
    for (const int32_t size : sizes)
      expected.push_back(CollectSpectra(file, size).Peaks);

  constexpr int kThreads = 6;
  std::vector<std::vector<std::vector<int>>> got(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // Every thread takes the jobs in another order, so different formats overlap.
      const size_t jobs = expected.size();
      got[t].resize(jobs);
      for (size_t k = 0; k < jobs; ++k) {
        const size_t job = (k + static_cast<size_t>(t) * 5) % jobs;
        got[t][job] = CollectSpectra(files[job / 3], sizes[job % 3]).Peaks;
      }
    });
  }
  for (auto& thread : threads)
    thread.join();
  for (int t = 0; t < kThreads; ++t)
    EXPECT_EQ(got[t], expected) << "thread " << t;
}

}  // namespace
}  // namespace sonalyne
