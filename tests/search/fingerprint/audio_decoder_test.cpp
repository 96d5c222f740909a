/*
 * Tests the decoder that turns an audio file into a record of per-frame spectral peaks: frame
 * counts, play times, stated length, failure codes, stop requests and silence trimming. Fixtures
 * are generated with lavfi tone expressions in several formats and sample rates. The records are
 * then checked against each other through CompareAudioObjects, and against TReference. TReference
 * reimplements the loop with a full buffer of raw spectra. The decoder must leave the same record
 * while keeping no raw spectra (Data stays empty after every decode).
 */
#include "search/fingerprint/audio_decoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/channel_type.h"
#include "platform/audio/resample_mixer.h"
#include "search/compare/fingerprint_compare.h"
#include "search/fingerprint/decode_failure.h"
#include "search/fingerprint/peak_extraction.h"
#include "search/fingerprint/silence_measure.h"
#include "support/audio_fixtures.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

// These open flags are shared by the reference decode and by the tests that open a TDecodeStream
// directly.
constexpr uint32_t kOpenFlags = kOpenDecode | kOpenFloat | kOpenPrescan;

// Tones that change every quarter second, so a fingerprint has a shape and a
// different sequence cannot pass for it.
std::string ToneSequence(int rate, int seconds = 8) {
  // floor(t*4) steps every quarter second, and mod(k*7, 11) gives 0 to 10. So the pitch is 400 +
  // 150·m, from 400 to 1900 Hz. For example, t = 0.25 gives k = 1, then 7, then 1450 Hz.
  return "aevalsrc='0.5*sin(2*PI*t*(400+150*mod(floor(t*4)*7,11)))':s=" + std::to_string(rate) +
         ":d=" + std::to_string(seconds);
}

std::filesystem::path Fixture(const std::string& name, const std::string& source,
                              std::vector<std::string> encoding) {
  std::vector<std::string> args = {"-f", "lavfi", "-i", source};
  args.insert(args.end(), encoding.begin(), encoding.end());
  return test::EncodeFixture(name, args);
}

std::filesystem::path Sequence(const std::string& extension, int rate = 44100) {
  // Each fixture name carries its rate and extension, so every rate and format gets its own file.
  // -ac 2 makes them stereo.
  return Fixture("decoder-seq-" + std::to_string(rate) + "." + extension, ToneSequence(rate), {"-ac", "2"});
}

// One second of digital silence, four of a tone (a cosine, so its first
// sample is not zero), two of silence; `quiet` fills the gaps with faint
// noise instead, kept in float so no noise sample rounds to zero.
std::filesystem::path FramedTone(const std::string& extension, bool quiet = false) {
  // Noise of ±0.0005 around zero. It is faint but never exact silence.
  const std::string gap = quiet ? "0.001*(random(0)-0.5)" : "0";
  const std::string expression =
      "aevalsrc='if(gte(t,1)*lt(t,5),0.5*cos(2*PI*440*t)," + gap + ")':s=44100:d=7";
  std::vector<std::string> encoding = {"-ac", "2"};
  if (quiet) encoding.insert(encoding.end(), {"-c:a", "pcm_f32le"});
  return Fixture(std::string(quiet ? "decoder-noise-framed." : "decoder-framed.") + extension, expression,
                 encoding);
}

// A 16-bit stereo WAV whose data chunk holds no samples.
std::string EmptyWav() {
  std::string bytes;
  // Writes `value` little-endian, low byte first, in `size` bytes.
  const auto put = [&bytes](uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
      bytes.push_back(static_cast<char>(value >> (8 * i)));
  };
  bytes += "RIFF";
  // The RIFF size is everything after the 8-byte RIFF header: 4 + 4 + 4 + 16 + 4 + 4 = 36.
  put(36, 4);
  bytes += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  // Two channels. The byte rate below is 44100 × 2 channels × 2 bytes, and the block align is 4
  // bytes.
  put(2, 2);
  put(44100, 4);
  put(44100 * 4, 4);
  put(4, 2);
  put(16, 2);
  bytes += "data";
  // A data chunk size of 0: a valid header with no samples.
  put(0, 4);
  return bytes;
}

TARDecodeSettings Settings(int32_t fftSize = 256, bool trimSilence = false) {
  return TARDecodeSettings{fftSize, 44100, trimSilence};
}

struct TDecoded {
  int32_t Code = -1;
  TARObject Record;
};

TDecoded Decode(const std::filesystem::path& path, const TARDecodeSettings& settings,
                const std::atomic<bool>* terminate = nullptr) {
  TDecoded decoded;
  decoded.Record.FileName = &path;
  decoded.Code = CreateAudioObject(decoded.Record, settings, terminate);
  // Every decode must leave Data empty, because only each frame's peak is kept.
  EXPECT_TRUE(decoded.Record.Data.empty());
  return decoded;
}

const TFFTFrameStats& Peaks(const TARObject& record) {
  // A static empty set, so records without a stats object still give an empty range.
  static const TFFTFrameStats kNone;
  return record.FFTFrameStatsObject ? record.FFTFrameStatsObject->FFTFrameStats : kNone;
}

bool FingerprintsMatch(const TARObject& a, const TARObject& b, double frameVariation = 0) {
  // Passes the longer record first. On equal lengths, `a` goes first.
  const bool aLonger = a.DataLength >= b.DataLength;
  TARCompareSettings settings;  // tolerance 0.33, 12 Hz
  settings.AllowedFrameVariation = frameVariation;
  TARCompareResult result;
  const int32_t code = CompareAudioObjects(aLonger ? a : b, aLonger ? b : a, settings, result);
  return code == kCompareDone && result.Match;
}

// The decoding loop written plainly, with the whole buffer of raw spectra
// sized by the length estimate and reduced afterwards; the product keeps only
// each frame's peak and must leave the same record.
struct TReference {
  int32_t Code = -1;
  TARObject Record;
  TFFTFrameStatsObject Stats;
};

TReference ReferenceDecode(const std::filesystem::path& path, const TARDecodeSettings& settings) {
  TReference out;
  TARObject& record = out.Record;
  auto source = TDecodeStream::Open(path, kOpenFlags);
  out.Code = kDecodeCannotOpen;
  if (!source) return out;
  auto mixer = TResampleMixer::Create(*source, settings.SampleRate, TMixerChannels::Mono);
  out.Code = kDecodeMixerFailed;
  if (!mixer) return out;
  const TChannelInfo info = source->Info();
  // Bins per frame are half the FFT size: 256 gives 128.
  const int64_t bins = settings.FFTSize / 2;
  // Scales the source length in bytes by the rate change. At 22050 Hz into 44100 the byte count
  // doubles.
  const double resampled = std::nearbyint(static_cast<double>(source->GetLength()) /
                                          (static_cast<double>(info.SampleRate) / settings.SampleRate));
  // Divides by channels and by 4 bytes per float sample, giving mono frames. For example, 8 s of
  // stereo float at 44100 Hz is 2822400 bytes / 2 / 4 = 352800.
  const int64_t frames = static_cast<int64_t>(resampled) / info.Channels / 4;
  // Capacity in bytes, rounded up to whole frames of bins·4. For example, 352800 / 256 = 1378.125,
  // plus 0.5 gives 1378.625, which rounds to 1379, times 512 gives 706048 bytes (1379 frames of
  // 128 floats).
  double capacity = std::nearbyint(static_cast<double>(frames) / static_cast<double>(bins * 2) + 0.5) *
                    static_cast<double>(bins * 4);
  // WMA gets 20 % more room.
  if (info.CType == kCTypeStreamWma) capacity = std::nearbyint(capacity * 1.2);
  record.Data.assign(static_cast<size_t>(capacity) / 4, 0.0f);

  TSilence silence;
  int64_t count = 0;
  out.Code = kDecodeOk;
  // No frames at all, as in the empty WAV, counts as unopenable.
  if (frames <= 0) {
    out.Code = kDecodeCannotOpen;
  } else if (settings.TrimSilence &&
             (!MeasureSilence(*source, silence) || !mixer->SetSourcePosition(silence.StartBytes))) {
    out.Code = kDecodeError;
  } else {
    int64_t used = 0;
    while (mixer->IsActive() != TChannelActivity::Stopped) {
      // Each frame charges bins·4 bytes. Passing the estimate stops with an error.
      used += bins * 4;
      if (static_cast<double>(used) > capacity) {
        out.Code = kDecodeError;
        break;
      }
      // When trimming, stops once the source has passed the end of the non-silent part.
      if (settings.TrimSilence && source->GetPosition() > silence.EndPosition) break;
      // Writes frame `count` at offset count·bins. Frames past this one are not counted yet.
      const int32_t n = mixer->GetSpectrum(record.Data.data() + count * bins, settings.FFTSize);
      if (n == -1) {
        out.Code = kDecodeError;
        break;
      }
      if (n == 0) break;
      // Except for WMA, the frame read as the source reaches its end is dropped, because `count`
      // is not incremented. WMA keeps that padded last frame.
      if (info.CType != kCTypeStreamWma && source->GetPosition() >= source->GetLength()) break;
      ++count;
    }
  }
  // Shrinks the buffer to the frames actually kept, before the peaks are extracted from it.
  record.Data.resize(static_cast<size_t>(count * bins));
  record.DataLength = count;
  record.DataFrameSize = bins;
  record.LoadedSampleRate = settings.SampleRate;
  record.PlayTime = source->BytesToSeconds(source->GetLength());
  // PlayTimeAbsolute is set only when trimming; otherwise it keeps its initial value. For the
  // framed tone: 7 − 1 − 2 = 4 s.
  if (settings.TrimSilence)
    record.PlayTimeAbsolute = record.PlayTime - source->BytesToSeconds(silence.StartBytes) -
                              source->BytesToSeconds(silence.EndBytes);
  out.Stats = ExtractPeakFrequencies(record);
  return out;
}

TEST(AudioDecoderTest, SameMusicMatchesInEveryFormatAndOtherMusicDoesNot) {
  const TDecoded wav = Decode(Sequence("wav"), Settings());
  ASSERT_EQ(wav.Code, kDecodeOk);
  // 8 s at 44100 Hz in frames of 256, less the padded last one.
  EXPECT_EQ(wav.Record.DataLength, 8 * 44100 / 256);
  EXPECT_EQ(wav.Record.DataFrameSize, 128);
  EXPECT_EQ(wav.Record.LoadedSampleRate, 44100u);
  EXPECT_EQ(wav.Record.BASSChannelInfo.Freq, 44100u);
  EXPECT_EQ(wav.Record.BASSChannelInfo.Chans, 2u);
  EXPECT_EQ(wav.Record.BASSChannelInfo.CType, kCTypeStreamWavPcm);
  EXPECT_DOUBLE_EQ(wav.Record.PlayTime, 8.0);
  EXPECT_EQ(wav.Record.PlayTimeAbsolute, 0.0);  // only measured when trimming
  ASSERT_EQ(Peaks(wav.Record).size(), static_cast<size_t>(wav.Record.DataLength));

  struct TCase {
    std::string Name;
    std::filesystem::path Path;
  };
  const std::vector<TCase> cases = {
      {"flac", Sequence("flac")},
      {"mp3", Sequence("mp3")},
      {"ogg", Sequence("ogg")},
      {"22050 Hz wav", Sequence("wav", 22050)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TDecoded other = Decode(c.Path, Settings());
    EXPECT_EQ(other.Code, kDecodeOk);
    EXPECT_NEAR(other.Record.PlayTime, 8.0, 1e-3);
    // Every format is resampled to 44100 Hz, so the frame counts agree.
    EXPECT_LE(std::llabs(other.Record.DataLength - wav.Record.DataLength), 1);
    EXPECT_TRUE(FingerprintsMatch(wav.Record, other.Record));
  }

  const auto unrelated =
      Fixture("decoder-unrelated.wav",
              "aevalsrc='0.5*sin(2*PI*t*(450+130*mod(floor(t*4)*5+3,13)))':s=44100:d=8", {"-ac", "2"});
  const TDecoded different = Decode(unrelated, Settings());
  EXPECT_EQ(different.Record.DataLength, wav.Record.DataLength);
  EXPECT_FALSE(FingerprintsMatch(wav.Record, different.Record));
  // Allowing one frame of variation still must not make the unrelated sequence match.
  EXPECT_FALSE(FingerprintsMatch(wav.Record, different.Record, 1));
}

TEST(AudioDecoderTest, AFileCutShortSaysHowFarItDecoded) {
  test::TTempDir dir;
  for (const char* extension : {"flac", "mp3", "wav", "ogg", "m4a"}) {
    SCOPED_TRACE(extension);
    const std::filesystem::path whole = Sequence(extension);
    const TDecoded full = Decode(whole, Settings());
    ASSERT_EQ(full.Code, kDecodeOk);
    // A whole file is never taken for a cut one, whatever its header holds.
    EXPECT_EQ(DecodeFailureReason(full.Code, full.Record, Settings()), "");
    // FLAC's stream information, MP3's Xing header and a WAV's data chunk
    // state the length.
    const std::string kind = extension;
    // Only these three formats are checked for a stated length; ogg and m4a stop here.
    if (kind != "flac" && kind != "mp3" && kind != "wav") continue;
    EXPECT_NEAR(full.Record.StatedPlayTime, 8.0, 0.1);

    // The first third of the bytes: an interrupted copy.
    const std::string bytes = test::ReadFile(whole);
    const std::filesystem::path cut = dir / (std::string("cut.") + extension);
    // Keeps a third of the bytes, so the header still states the full length while the audio stops
    // early.
    test::WriteFile(cut, std::string_view(bytes).substr(0, bytes.size() / 3));
    const TDecoded part = Decode(cut, Settings());
    const std::string reason = DecodeFailureReason(part.Code, part.Record, Settings()).English();
    // rfind(prefix, 0) == 0 is a prefix test. A third of 8 s is under 10 s, so the time reads 00:0
    // something.
    EXPECT_TRUE(reason.rfind("decoded only to 00:0", 0) == 0 || reason.rfind("decoder error at 00:0", 0) == 0)
        << reason;
  }
}

// A WAV header never finished (a recording to a pipe, a program stopped)
// holds a placeholder near 2 GB, not a length: such a file is whole.
TEST(AudioDecoderTest, AWaveHeaderNeverFinishedIsNoFileCutShort) {
  test::TTempDir dir;
  std::string bytes = test::ReadFile(Sequence("wav"));
  const size_t data = bytes.find("data");
  ASSERT_NE(data, std::string::npos);
  // The loop overwrites the same bytes, so the second placeholder replaces the first.
  for (const uint32_t placeholder : {0x7FFFFFFFu, 0x7FFFF000u}) {
    for (int b = 0; b < 4; ++b)
      bytes[data + 4 + static_cast<size_t>(b)] = static_cast<char>((placeholder >> (8 * b)) & 0xFF);
    const std::filesystem::path unfinished = dir / "unfinished.wav";
    test::WriteFile(unfinished, bytes);
    const TDecoded decoded = Decode(unfinished, Settings());
    ASSERT_EQ(decoded.Code, kDecodeOk);
    EXPECT_EQ(DecodeFailureReason(decoded.Code, decoded.Record, Settings()), "") << placeholder;
    EXPECT_NEAR(decoded.Record.PlayTime, 8.0, 0.1);
  }
}

TEST(AudioDecoderTest, WmaKeepsTheFrameDuringWhichItsSourceEnded) {
  const auto path = Sequence("wma");
  auto source = TDecodeStream::Open(path, kOpenFlags);
  ASSERT_TRUE(source);
  // Stereo float frames take 8 bytes each.
  const int64_t frames = source->GetLength() / 8;
  const TDecoded wma = Decode(path, Settings());
  EXPECT_EQ(wma.Code, kDecodeOk);
  // Every spectrum the mixer gives, the padded last one included.
  EXPECT_EQ(wma.Record.DataLength, (frames + 255) / 256);
}

TEST(AudioDecoderTest, FilesThatCannotBeDecoded) {
  test::TTempDir dir;
  test::WriteFile(dir / "notes.mp3", "This is a text file, not audio.\n");
  test::WriteFile(dir / "empty.wav", EmptyWav());

  struct TCase {
    std::string Name;
    std::filesystem::path Path;
    int32_t Code;
    bool HasFingerprint;  // an empty one
  };
  const std::vector<TCase> cases = {
      {"missing file", dir / "missing.mp3", kDecodeFileMissing, false},
      {"text named .mp3", dir / "notes.mp3", kDecodeCannotOpen, false},
      {"a folder", dir.Path(), kDecodeCannotOpen, false},
      {"no samples", dir / "empty.wav", kDecodeCannotOpen, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TDecoded decoded = Decode(c.Path, Settings());
    EXPECT_EQ(decoded.Code, c.Code);
    EXPECT_EQ(decoded.Record.FFTFrameStatsObject != nullptr, c.HasFingerprint);
    EXPECT_TRUE(Peaks(decoded.Record).empty());
    EXPECT_EQ(decoded.Record.DataLength, 0);
    EXPECT_EQ(decoded.Record.PlayTime, 0.0);
  }

  // A record with no FileName set is reported as a missing file.
  TARObject noName;
  EXPECT_EQ(CreateAudioObject(noName, Settings()), kDecodeFileMissing);
  EXPECT_FALSE(noName.FFTFrameStatsObject);
}

TEST(AudioDecoderTest, StopRequestEndsTheOpenOrKeepsWhatWasDecoded) {
  // Set before any call, so every check below sees a stop request.
  const std::atomic<bool> terminate{true};
  // Asked before the file is open: nothing is read at all.
  const TDecoded unopened = Decode(Sequence("wav"), Settings(), &terminate);
  EXPECT_EQ(unopened.Code, kDecodeCannotOpen);
  EXPECT_FALSE(unopened.Record.FFTFrameStatsObject);

  // Asked while decoding: what the stream knows stays.
  const auto path = Sequence("wav");
  TARObject record;
  record.FileName = &path;
  TFFTFrameStats peaks;
  // Handed an already open stream, the decoder returns an error with no peaks, but PlayTime from
  // the stream length is already filled in.
  EXPECT_EQ(DecodeSpectra(record, Settings(), TDecodeStream::Open(path, kOpenFlags), peaks, &terminate),
            kDecodeError);
  EXPECT_TRUE(peaks.empty());
  EXPECT_DOUBLE_EQ(record.PlayTime, 8.0);
}

TEST(AudioDecoderTest, TrimmingLeavesOutExactSilenceOnly) {
  for (const char* extension : {"wav", "flac"}) {
    SCOPED_TRACE(extension);
    const auto path = FramedTone(extension);
    // 44100 stereo float frames are 8 bytes each.
    auto source = TDecodeStream::Open(path, kOpenFlags);
    ASSERT_TRUE(source);
    TSilence silence;
    ASSERT_TRUE(MeasureSilence(*source, silence));
    // 1 s × 44100 frames × 8 bytes = 352800 bytes of leading silence. The trailing silence is 2 s,
    // twice that.
    EXPECT_EQ(silence.StartBytes, 1 * 44100 * 8);
    EXPECT_EQ(silence.EndBytes, 2 * 44100 * 8);
    // EndPosition is the stream length less the trailing silence.
    EXPECT_EQ(silence.EndPosition, source->GetLength() - 2 * 44100 * 8);

    const TDecoded untrimmed = Decode(path, Settings());
    const TDecoded trimmed = Decode(path, Settings(256, true));
    EXPECT_EQ(trimmed.Code, kDecodeOk);
    EXPECT_DOUBLE_EQ(trimmed.Record.PlayTime, 7.0);
    // 1 s leading plus 2 s trailing silence gives 3 s.
    EXPECT_NEAR(trimmed.Record.PlayTime - trimmed.Record.PlayTimeAbsolute, 3.0, 1e-9);
    // Four seconds of tone, give or take the frame that crosses its end.
    EXPECT_NEAR(static_cast<double>(trimmed.Record.DataLength), 4 * 44100 / 256.0, 1.5);
    EXPECT_LT(trimmed.Record.DataLength, untrimmed.Record.DataLength);
    // No kept frame may have a peak at 0, so no silent frame survives trimming.
    for (const TFFTFrameStat& frame : Peaks(trimmed.Record))
      EXPECT_NE(frame.PeakFreq, 0);
  }

  // The noise is not exact silence, so nothing is trimmed. All 7·44100/256 = 1205 frames stay.
  const TDecoded noisy = Decode(FramedTone("wav", true), Settings(256, true));
  EXPECT_EQ(noisy.Code, kDecodeOk);
  EXPECT_DOUBLE_EQ(noisy.Record.PlayTimeAbsolute, noisy.Record.PlayTime);
  EXPECT_EQ(noisy.Record.DataLength, 7 * 44100 / 256);
}

TEST(AudioDecoderTest, TrimmingSilentAndShortSources) {
  // 3 s of stereo zeros: not a whole number of scan blocks, so the backward
  // scan must stop at the start on its own.
  const auto silent = Fixture("decoder-silent.wav", "aevalsrc=0:s=44100:d=3", {"-ac", "2"});
  const TDecoded allSilent = Decode(silent, Settings(256, true));
  EXPECT_EQ(allSilent.Code, kDecodeOk);
  ASSERT_TRUE(allSilent.Record.FFTFrameStatsObject);
  EXPECT_TRUE(Peaks(allSilent.Record).empty());
  EXPECT_DOUBLE_EQ(allSilent.Record.PlayTime, 3.0);
  // 3 s − 3 s of silence leaves 0.
  EXPECT_EQ(allSilent.Record.PlayTimeAbsolute, 0.0);

  // 0.05 s mono: 8820 bytes, less than one scan block.
  const auto tiny = Fixture("decoder-tiny.wav", "aevalsrc='0.5*cos(2*PI*440*t)':s=44100:d=0.05", {});
  const TDecoded shortTrimmed = Decode(tiny, Settings(256, true));
  // Trimming a source this short fails with an error, yet still leaves an empty stats object and
  // the play time.
  EXPECT_EQ(shortTrimmed.Code, kDecodeError);
  ASSERT_TRUE(shortTrimmed.Record.FFTFrameStatsObject);
  EXPECT_TRUE(Peaks(shortTrimmed.Record).empty());
  EXPECT_NEAR(shortTrimmed.Record.PlayTime, 0.05, 1e-9);
  // Untrimmed: 0.05 s × 44100 = 2205 samples, and 2205/256 = 8 whole frames.
  EXPECT_EQ(Decode(tiny, Settings()).Record.DataLength, 2205 / 256);
}

TEST(AudioDecoderTest, PeaksAsProducedEqualPeaksOfTheWholeBuffer) {
  struct TCase {
    std::string Name;
    std::filesystem::path Path;
    TARDecodeSettings Settings;
  };
  // The cases cover two FFT sizes beyond 256, source rates of 22050 and 48000 Hz, WMA's kept last
  // frame and trimming.
  const std::vector<TCase> cases = {
      {"wav", Sequence("wav"), Settings()},
      {"mp3, FFT 2048", Sequence("mp3"), Settings(2048)},
      {"ogg at 48000 Hz", Fixture("decoder-seq-48000.ogg", ToneSequence(48000), {"-ac", "2"}), Settings()},
      {"22050 Hz wav", Sequence("wav", 22050), Settings(512)},
      {"wma", Sequence("wma"), Settings()},
      {"flac trimmed", FramedTone("flac"), Settings(256, true)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TReference reference = ReferenceDecode(c.Path, c.Settings);
    const TDecoded decoded = Decode(c.Path, c.Settings);
    EXPECT_EQ(decoded.Code, reference.Code);
    EXPECT_EQ(decoded.Record.DataLength, reference.Record.DataLength);
    EXPECT_EQ(decoded.Record.DataFrameSize, reference.Record.DataFrameSize);
    // Exact equality, not a tolerance: both paths must compute identical values.
    EXPECT_EQ(decoded.Record.PlayTime, reference.Record.PlayTime);
    EXPECT_EQ(decoded.Record.PlayTimeAbsolute, reference.Record.PlayTimeAbsolute);
    ASSERT_TRUE(decoded.Record.FFTFrameStatsObject);
    const TFFTFrameStatsObject& stats = *decoded.Record.FFTFrameStatsObject;
    ASSERT_EQ(stats.FFTFrameStats.size(), reference.Stats.FFTFrameStats.size());
    for (size_t i = 0; i < stats.FFTFrameStats.size(); ++i)
      ASSERT_EQ(stats.FFTFrameStats[i].PeakFreq, reference.Stats.FFTFrameStats[i].PeakFreq) << "frame " << i;
    EXPECT_EQ(stats.MinFreq, reference.Stats.MinFreq);
    EXPECT_EQ(stats.MaxFreq, reference.Stats.MaxFreq);
    EXPECT_EQ(stats.FreqMean, reference.Stats.FreqMean);
    EXPECT_EQ(stats.FreqStdDev, reference.Stats.FreqStdDev);
  }
}

}  // namespace
}  // namespace sonalyne
