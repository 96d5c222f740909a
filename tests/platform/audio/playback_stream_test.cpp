/*
 * Tests TPlaybackStream, which opens an audio file, decodes it to float frames at an output rate,
 * and hands them out through Render under Play, Pause and Stop. Lengths and positions count bytes
 * of 32-bit float data at the file's own rate, so they compare directly with a TDecodeStream
 * opened for float output. DecodedFrom reads that stream as the reference. The cases cover
 * odd-sized pulls, frame-aligned seeking, end of stream, the output delay that holds back the
 * heard position, rate conversion, and errors reported through AudioErrorCode.
 */
#include "platform/audio/playback_stream.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/audio_error.h"
#include "platform/audio/decode_stream.h"
#include "support/audio_fixtures.h"
#include "support/temp_dir.h"
#include "tone_fixtures.h"

namespace sonalyne {
namespace {

using test::ChirpInput;
using test::Join;

// Two channels of 4-byte floats per frame. Lengths use this size, not the 16-bit PCM stored in the
// file.
constexpr int64_t kStereoFrameBytes = 8;

std::filesystem::path StereoChirp() {
  // Two seconds of stereo 16-bit PCM at 44100 Hz, as the length checks below expect.
  return test::EncodeFixture("playback-chirp-44100-2.wav", Join(ChirpInput(44100, 2), {"-c:a", "pcm_s16le"}));
}

// What the file holds from `frame` on, read directly.
std::vector<float> DecodedFrom(const std::filesystem::path& path, int64_t frame, int64_t frames) {
  auto source = TDecodeStream::Open(path, kOpenDecode | kOpenFloat | kOpenPrescan);
  EXPECT_TRUE(source);
  if (!source) return {};
  const auto channels = static_cast<int64_t>(source->Info().Channels);
  // SetPosition takes bytes of float data, so frame 1000 of a stereo file is byte 8000.
  EXPECT_TRUE(source->SetPosition(frame * channels * 4));
  std::vector<float> samples(static_cast<size_t>(frames * channels));
  EXPECT_EQ(source->ReadFloat(samples.data(), frames * channels), frames * channels);
  return samples;
}

std::vector<float> Rendered(TPlaybackStream& stream, int64_t frames) {
  std::vector<float> samples(static_cast<size_t>(frames * stream.Channels()));
  // Render returns frames written, possibly fewer than asked. The vector shrinks to that count and
  // is empty when nothing came.
  samples.resize(static_cast<size_t>(stream.Render(samples.data(), frames) * stream.Channels()));
  return samples;
}

TEST(PlaybackStreamTest, OpensStoppedWithTheExactLengthOfTheDecodedFloatData) {
  auto stream = TPlaybackStream::Open(StereoChirp(), 0);
  ASSERT_TRUE(stream) << AudioErrorText();
  EXPECT_EQ(stream->OutputRate(), 44100u);
  EXPECT_EQ(stream->Channels(), 2u);
  // 2 s x 44100 frames x 8 bytes = 705600.
  EXPECT_EQ(stream->GetLength(), 2 * 44100 * kStereoFrameBytes);
  EXPECT_DOUBLE_EQ(stream->BytesToSeconds(stream->GetLength()), 2.0);
  EXPECT_EQ(stream->IsActive(), TChannelActivity::Stopped);
  EXPECT_EQ(stream->GetPosition(), 0);
  // Nothing is handed out before Play.
  float sample[2];
  EXPECT_EQ(stream->Render(sample, 1), 0);
}

TEST(PlaybackStreamTest, RendersTheFileAndCountsThePositionInItsBytes) {
  const auto path = StereoChirp();
  auto stream = TPlaybackStream::Open(path, 0);
  ASSERT_TRUE(stream);
  ASSERT_TRUE(stream->Play(true));
  EXPECT_EQ(stream->IsActive(), TChannelActivity::Playing);
  // Odd-sized pulls, as an audio device asks.
  std::vector<float> all;
  // Each pull is filled in full, and the position grows by 8 bytes per frame. After 1000 and 333
  // frames it is 1333 x 8 = 10664.
  for (const int64_t frames : {1000, 333, 4096, 1}) {
    const std::vector<float> chunk = Rendered(*stream, frames);
    ASSERT_EQ(static_cast<int64_t>(chunk.size()), frames * 2);
    all.insert(all.end(), chunk.begin(), chunk.end());
    EXPECT_EQ(stream->GetPosition(), static_cast<int64_t>(all.size()) / 2 * kStereoFrameBytes);
  }
  EXPECT_EQ(all, DecodedFrom(path, 0, static_cast<int64_t>(all.size()) / 2));
}

TEST(PlaybackStreamTest, PauseHoldsThePositionAndPlayResumesThere) {
  const auto path = StereoChirp();
  auto stream = TPlaybackStream::Open(path, 0);
  ASSERT_TRUE(stream);
  ASSERT_TRUE(stream->Play(true));
  Rendered(*stream, 1000);
  ASSERT_TRUE(stream->Pause());
  EXPECT_EQ(stream->IsActive(), TChannelActivity::Paused);
  // While paused, Render gives nothing and the position stays at 1000 frames.
  EXPECT_TRUE(Rendered(*stream, 500).empty());
  EXPECT_EQ(stream->GetPosition(), 1000 * kStereoFrameBytes);
  // Pausing what is not playing fails.
  EXPECT_FALSE(stream->Pause());
  EXPECT_EQ(AudioErrorCode(), static_cast<int32_t>(TAudioError::NotAvailable));
  // Play(false) resumes at the held position, while Play(true) restarts at 0, as the end-of-stream
  // test shows.
  ASSERT_TRUE(stream->Play(false));
  EXPECT_EQ(Rendered(*stream, 700), DecodedFrom(path, 1000, 700));

  stream->Stop();
  EXPECT_EQ(stream->IsActive(), TChannelActivity::Stopped);
  EXPECT_EQ(stream->GetPosition(), 1700 * kStereoFrameBytes);
  EXPECT_FALSE(stream->Pause());
  EXPECT_TRUE(Rendered(*stream, 10).empty());
}

TEST(PlaybackStreamTest, SetPositionMovesToAWholeFrameAndKeepsTheState) {
  const auto path = StereoChirp();
  auto stream = TPlaybackStream::Open(path, 0);
  ASSERT_TRUE(stream);
  ASSERT_TRUE(stream->Play(true));
  Rendered(*stream, 100);
  ASSERT_TRUE(stream->Pause());
  // 400003 is not a multiple of 8, so it is rounded down to 400000, which is frame 50000.
  ASSERT_TRUE(stream->SetPosition(400003));
  EXPECT_EQ(stream->GetPosition(), 400000);
  EXPECT_EQ(stream->IsActive(), TChannelActivity::Paused);
  ASSERT_TRUE(stream->Play(false));
  EXPECT_EQ(Rendered(*stream, 256), DecodedFrom(path, 400000 / kStereoFrameBytes, 256));

  // Outside the stream: refused, and the stream stays where it was.
  const int64_t before = stream->GetPosition();
  EXPECT_FALSE(stream->SetPosition(stream->GetLength() + kStereoFrameBytes));
  EXPECT_EQ(AudioErrorCode(), static_cast<int32_t>(TAudioError::Position));
  // -1 is refused too, and neither refusal moves the position or changes the state.
  EXPECT_FALSE(stream->SetPosition(-1));
  EXPECT_EQ(stream->GetPosition(), before);
  EXPECT_EQ(stream->IsActive(), TChannelActivity::Playing);
}

TEST(PlaybackStreamTest, AStreamPlayedToItsEndStaysThereUntilRestarted) {
  auto stream = TPlaybackStream::Open(StereoChirp(), 0);
  ASSERT_TRUE(stream);
  ASSERT_TRUE(stream->Play(true));
  int64_t frames = 0;
  std::vector<float> buffer(2 * 5000);
  // got starts at 1 to enter the loop, which ends at the first Render that returns 0.
  for (int64_t got = 1; got > 0;) {
    got = stream->Render(buffer.data(), 5000);
    frames += got;
  }
  EXPECT_EQ(frames, 2 * 44100);
  EXPECT_EQ(stream->IsActive(), TChannelActivity::Stopped);
  EXPECT_EQ(stream->GetPosition(), stream->GetLength());
  // Resuming an ended stream plays nothing; a restart plays it again.
  ASSERT_TRUE(stream->Play(false));
  EXPECT_EQ(stream->IsActive(), TChannelActivity::Stopped);
  ASSERT_TRUE(stream->Play(true));
  EXPECT_EQ(stream->IsActive(), TChannelActivity::Playing);
  EXPECT_EQ(stream->GetPosition(), 0);
  EXPECT_EQ(stream->Render(buffer.data(), 10), 10);
}

TEST(PlaybackStreamTest, WhatTheOutputStillHoldsIsNotHeardYet) {
  auto stream = TPlaybackStream::Open(StereoChirp(), 0);
  ASSERT_TRUE(stream);
  ASSERT_TRUE(stream->Play(true));
  Rendered(*stream, 4410);
  // With 1000 frames still in the output, the heard position is 4410 - 1000 = 3410 frames.
  stream->SetOutputDelay(1000);
  EXPECT_EQ(stream->GetPosition(), 3410 * kStereoFrameBytes);
  // The last frames are rendered, but the stream plays on while the output holds them.
  ASSERT_TRUE(stream->SetPosition(stream->GetLength() - 300 * kStereoFrameBytes));
  // Only 300 frames remain, so 600 samples come back.
  EXPECT_EQ(Rendered(*stream, 1000).size(), 600u);
  stream->SetOutputDelay(300);
  // Nothing is left to render, but 300 frames still sit in the output, so the stream stays
  // Playing.
  EXPECT_TRUE(Rendered(*stream, 1000).empty());
  EXPECT_EQ(stream->IsActive(), TChannelActivity::Playing);
  stream->SetOutputDelay(200);
  EXPECT_EQ(stream->IsActive(), TChannelActivity::Playing);
  // With 200 frames still held, the heard position is 200 frames before the end. At a delay of 0
  // the stream stops at its length.
  EXPECT_EQ(stream->GetPosition(), stream->GetLength() - 200 * kStereoFrameBytes);
  stream->SetOutputDelay(0);
  EXPECT_EQ(stream->IsActive(), TChannelActivity::Stopped);
  EXPECT_EQ(stream->GetPosition(), stream->GetLength());
}

TEST(PlaybackStreamTest, PlaysAtTheOutputRateWithPositionsInTheFilesOwnBytes) {
  const auto path =
      test::EncodeFixture("playback-chirp-22050-1.wav", Join(ChirpInput(22050, 1), {"-c:a", "pcm_s16le"}));
  auto stream = TPlaybackStream::Open(path, 48000);
  ASSERT_TRUE(stream) << AudioErrorText();
  EXPECT_EQ(stream->OutputRate(), 48000u);
  // The length is at the file's rate: 2 s x 22050 frames x 4 bytes = 176400, whatever the 48000 Hz
  // output.
  EXPECT_EQ(stream->GetLength(), 2 * 22050 * 4);
  ASSERT_TRUE(stream->Play(true));
  // One second of output is one second of the file.
  EXPECT_EQ(Rendered(*stream, 48000).size(), 48000u);
  // 48000 output frames are one second, which is 22050 mono frames of 4 bytes in the file.
  EXPECT_EQ(stream->GetPosition(), 22050 * 4);
  int64_t frames = 48000;
  std::vector<float> buffer(4096);
  for (int64_t got = 1; got > 0;) {
    got = stream->Render(buffer.data(), 4096);
    frames += got;
  }
  // The total may differ from 2 s x 48000 frames by up to 64 frames.
  EXPECT_NEAR(static_cast<double>(frames), 96000.0, 64.0);
  EXPECT_EQ(stream->GetPosition(), stream->GetLength());
}

TEST(PlaybackStreamTest, AFileWithoutSamplesEndsAtOnce) {
  const test::TTempDir folder;
  // 8000 Hz mono 16-bit, data chunk of 0 bytes.
  const std::string header(
      "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1F\0\0\x80\x3E\0\0\x02\0\x10\0data\0\0\0\0", 44);
  test::WriteFile(folder / "empty.wav", header);
  auto stream = TPlaybackStream::Open(folder / "empty.wav", 0);
  ASSERT_TRUE(stream) << AudioErrorText();
  EXPECT_EQ(stream->GetLength(), 0);
  ASSERT_TRUE(stream->Play(true));
  float sample = 0;
  // With an empty data chunk, Play succeeds, the first Render returns 0, and the stream is Stopped
  // at once.
  EXPECT_EQ(stream->Render(&sample, 1), 0);
  EXPECT_EQ(stream->IsActive(), TChannelActivity::Stopped);
  EXPECT_EQ(stream->GetPosition(), 0);
}

TEST(PlaybackStreamTest, RefusesWhatCannotBePlayed) {
  const test::TTempDir folder;
  test::WriteFile(folder / "notes.mp3", "not audio at all");
  EXPECT_FALSE(TPlaybackStream::Open(folder / "notes.mp3", 0));
  EXPECT_EQ(AudioErrorCode(), static_cast<int32_t>(TAudioError::FileFormat));
  EXPECT_FALSE(TPlaybackStream::Open(folder / "missing.wav", 0));
  EXPECT_EQ(AudioErrorCode(), static_cast<int32_t>(TAudioError::FileOpen));
  // An output rate of 0 takes the file's rate, as the first test's 44100 shows. 2,000,000 Hz is
  // refused with TAudioError::Parameter.
  EXPECT_FALSE(TPlaybackStream::Open(StereoChirp(), 2'000'000));
  EXPECT_EQ(AudioErrorCode(), static_cast<int32_t>(TAudioError::Parameter));
}

}  // namespace
}  // namespace sonalyne
