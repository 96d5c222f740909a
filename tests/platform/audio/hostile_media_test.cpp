// Files whose tags or structure are built to cost a decoder gigabytes or
// minutes: they decode as the plain file does, a stop ends any open at once,
// and what is not a regular file is never read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "platform/audio/audio_error.h"
#include "platform/audio/decode_stream.h"
#include "support/audio_fixtures.h"
#include "support/hostile_files.h"
#include "support/temp_dir.h"
#include "tone_fixtures.h"

namespace sonalyne {
namespace {

constexpr uint32_t kDecodeFlags = kOpenDecode | kOpenFloat | kOpenPrescan;

using test::ChirpInput;
using test::Join;

int64_t DecodedLength(const std::filesystem::path& path) {
  auto stream = TDecodeStream::Open(path, kDecodeFlags);
  if (!stream) {
    ADD_FAILURE() << path << ": " << AudioErrorText();
    return -1;
  }
  const int64_t stated = stream->GetLength();
  std::vector<float> chunk(4096);
  int64_t read = 0;
  for (int32_t got; (got = stream->Read(chunk.data(), static_cast<int32_t>(chunk.size() * 4))) > 0;)
    read += got;
  EXPECT_EQ(read, stated) << path;
  return read;
}

std::string ReadBytes(const std::filesystem::path& path) {
  return test::ReadFile(path);
}

std::string LittleEndian32(uint32_t value) {
  return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
          static_cast<char>(value >> 24)};
}

TEST(HostileMediaTest, TagsBuiltToCostTheDemuxerAreLeftOutAndTheAudioDecodesAsBefore) {
  test::TTempDir dir;
  const auto mp3 = test::EncodeFixture("chirp4.mp3", Join(ChirpInput(44100, 2, 4), {"-c:a", "libmp3lame"}));
  const auto flac = test::EncodeFixture("chirp4.flac", Join(ChirpInput(44100, 2, 4), {"-c:a", "flac"}));
  const auto ogg = test::EncodeFixture("chirp4.ogg", Join(ChirpInput(44100, 2, 4), {"-c:a", "libvorbis"}));
  const auto wav = test::EncodeFixture("chirp4.wav", Join(ChirpInput(44100, 2, 4), {"-c:a", "pcm_s16le"}));
  const std::string apeTag = std::string("APETAGEX") +
                             std::string("\xD0\x07\0\0\x20\0\0\0\0\0\0\0\0\0\0\0", 16) + std::string(8, '\0');
  // A WAV whose tag chunks come before and after the audio.
  std::string wave = ReadBytes(wav);
  const std::string tag = test::CompressedFrameBombTag(uint64_t{64} << 20);
  const std::string id3Chunk =
      "id3 " + LittleEndian32(static_cast<uint32_t>(tag.size())) + tag + std::string(tag.size() % 2, '\0');
  wave.insert(12, id3Chunk);
  wave += id3Chunk;

  const struct {
    const char* Name;
    std::filesystem::path Plain;
    std::string Bytes;
  } cases[] = {
      {"mp3 behind a compressed frame of 64 MiB of zeros", mp3,
       test::CompressedFrameBombTag(uint64_t{64} << 20) + ReadBytes(mp3)},
      {"mp3 behind 20000 TXXX frames and another tag, APEv2 at the end", mp3,
       test::ManyUserTextFramesTag(20000) + test::ManyUserTextFramesTag(1) + ReadBytes(mp3) + apeTag},
      {"flac with 20000 comments", flac, test::FlacWithComments(ReadBytes(flac), 20000)},
      {"ogg with 20000 comments over many pages", ogg, test::OggVorbisWithComments(ReadBytes(ogg), 20000)},
      {"wav with tag chunks", wav, wave},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto hostile = dir / ("hostile" + c.Plain.extension().string());
    test::WriteFile(hostile, c.Bytes);
    EXPECT_EQ(DecodedLength(hostile), DecodedLength(c.Plain));
  }
}

TEST(HostileMediaTest, AStopEndsAnOpenThatWouldReadFiftyGigabytes) {
  test::TTempDir dir;
  // A data chunk of unknown size: the length scan reads to the end of the file.
  const auto path = dir / "huge.wav";
  std::string head =
      std::string("RIFF\xFF\xFF\xFF\xFFWAVEfmt \x10\0\0\0\x01\0\x02\0\x44\xAC\0\0\x10\xB1\x02\0\x04\0\x10\0",
                  36) +
      std::string("data\0\0\0\0", 8);
  test::WriteSparseFile(path, head, uint64_t{50} << 30);
  std::atomic<bool> stop{false};
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    stop = true;
  });
  const auto started = std::chrono::steady_clock::now();
  const auto stream = TDecodeStream::Open(path, kDecodeFlags, &stop);
  const auto took = std::chrono::steady_clock::now() - started;
  stopper.join();
  EXPECT_FALSE(stream);
  EXPECT_EQ(AudioErrorCode(), static_cast<int32_t>(TAudioError::Stopped));
  // A bound that catches an open that ignores the stop (reading 50 GB takes
  // minutes), not a measure of speed.
  EXPECT_LT(took, std::chrono::seconds(30));
}

TEST(HostileMediaTest, WhatIsNotARegularFileIsRefusedWithoutBeingRead) {
  test::TTempDir dir;
  ASSERT_EQ(::mkfifo((dir / "fifo.mp3").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir / "zero.mp3");
  for (const auto& path : {dir / "fifo.mp3", dir / "zero.mp3"}) {
    SCOPED_TRACE(path.string());
    EXPECT_FALSE(TDecodeStream::Open(path, kDecodeFlags));
    EXPECT_EQ(AudioErrorCode(), static_cast<int32_t>(TAudioError::FileOpen));
    EXPECT_EQ(AudioErrorText(), "not a regular file");
  }
}

TEST(HostileMediaTest, DecodesAFileDeeperThanThePathLimitAndAFileAsItWasWhenOpened) {
  test::TTempDir dir;
  const auto wav = test::EncodeFixture("chirp4.wav", Join(ChirpInput(44100, 2, 4), {"-c:a", "pcm_s16le"}));
  const int64_t length = DecodedLength(wav);
  const auto deep = test::MakeDeepTree(dir / "deep", 20, std::string(250, 'd'), "deep.wav", ReadBytes(wav));
  ASSERT_GT(deep.native().size(), 4096u);
  EXPECT_EQ(DecodedLength(deep), length);

  // A recording still being written: its data chunk runs to the end of the
  // file, and what is appended after the open is not read.
  std::string growing = ReadBytes(wav);
  const size_t data = growing.find("data");
  ASSERT_NE(data, std::string::npos);
  growing.replace(data + 4, 4, std::string(4, '\0'));
  test::WriteFile(dir / "growing.wav", growing);
  auto stream = TDecodeStream::Open(dir / "growing.wav", kDecodeFlags);
  ASSERT_TRUE(stream) << AudioErrorText();
  {
    std::ofstream more(dir / "growing.wav", std::ios::binary | std::ios::app);
    more << std::string(176400, '\x11');
  }
  std::vector<float> chunk(4096);
  int64_t read = 0;
  for (int32_t got; (got = stream->Read(chunk.data(), static_cast<int32_t>(chunk.size() * 4))) > 0;)
    read += got;
  EXPECT_EQ(read, length);
}

}  // namespace
}  // namespace sonalyne
