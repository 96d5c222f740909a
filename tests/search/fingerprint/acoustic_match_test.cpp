// The acoustic fingerprint on real encodes of one tune: made in the same pass
// as the peaks, alike across codecs, trimmed like them, and the rule it
// gives in a whole search.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/fingerprint/acoustic_fingerprinter.h"
#include "search/compare/acoustic_compare.h"
#include "search/compare/loaded_fingerprint.h"
#include "search/fingerprint/audio_decoder.h"
#include "search/run/search_run.h"
#include "search/workers/compare_thread.h"
#include "search/workers/fingerprint_rules.h"
#include "search/workers/pair_candidates.h"
#include "support/audio_fixtures.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

// Every fixture tune lasts 20 s. The first test checks that the fingerprint's item count times
// ItemSeconds lands within 3 s of this length.
constexpr double kTuneSeconds = 20;

// Takes `a` by value, appends `b` and returns the copy. This puts the encoder options after the
// lavfi input arguments from TuneInput.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The tune in every lossy format the issue of codec delays concerns, and as
// FLAC; the key is the fixture's name.
const std::map<std::string, std::vector<std::string>>& Encodings() {
  // Built once as a function-local static. std::map iterates in key order: flac, m4a, mp3, ogg,
  // opus, wma. So "tune.flac" always comes first, and the first test uses it as the original.
  static const std::map<std::string, std::vector<std::string>> encodings = {
      {"tune.flac", {}},
      {"tune.mp3", {"-c:a", "libmp3lame", "-b:a", "128k"}},
      {"tune.m4a", {"-c:a", "aac", "-b:a", "128k"}},
      {"tune.opus", {"-c:a", "libopus", "-b:a", "96k"}},
      {"tune.ogg", {"-c:a", "libvorbis", "-q:a", "4"}},
      {"tune.wma", {"-c:a", "wmav2", "-b:a", "128k"}},
  };
  return encodings;
}

// The fixture name keeps the key's extension behind an "acoustic-" prefix. The FLAC entry adds no
// encoder options.
std::filesystem::path Encoded(const std::string& name) {
  return test::EncodeFixture("acoustic-" + name,
                             Join(test::TuneInput(0, kTuneSeconds), Encodings().at(name)));
}

// The FLAC copy with one second of digital silence in front.
std::filesystem::path SilenceFirst() {
  // adelay=1000 with all=1 delays every channel by 1000 ms. In fingerprint items that is about
  // eight.
  return test::EncodeFixture("acoustic-tune-silence-first.flac",
                             Join(test::TuneInput(0, kTuneSeconds), {"-af", "adelay=delays=1000:all=1"}));
}

// Another tune of the same length on the same instrument.
std::filesystem::path OtherTune() {
  return test::EncodeFixture("acoustic-other-tune.flac", test::TuneInput(1, kTuneSeconds));
}

// Decodes at FFT size 256 and 44100 Hz. The record stores the address of `file`, so the path must
// outlive the returned record.
TARObject Decode(const std::filesystem::path& file, bool trimSilence = false, bool acoustic = true) {
  TARObject record;
  record.FileName = &file;
  EXPECT_EQ(CreateAudioObject(record, TARDecodeSettings{256, 44100, trimSilence, acoustic}), kDecodeOk)
      << file;
  return record;
}

// 100 x the bit error rate, for the messages.
double ErrorPercent(const TAcousticMatch& match) {
  // Counts 32 bits per overlapping item. For example, 40 bit errors over 100 items give
  // 100·40/3200 = 1.25 %.
  return 100.0 * static_cast<double>(match.BitErrors) / (32.0 * static_cast<double>(match.Overlap));
}

TEST(AcousticMatchTest, ReencodesAreAtLeastNinetyPercentSimilarAndAnotherTuneIsNot) {
  // Every path is pushed before any Decode. Later pushes could reallocate the vector and leave the
  // records' FileName pointers dangling.
  std::vector<std::filesystem::path> keep;  // records borrow the paths
  for (const auto& [name, encoding] : Encodings())
    keep.push_back(Encoded(name));
  // The other tune goes last. That makes keep[0] the FLAC original, keep.back() the different
  // tune, and indices 1 to size−2 the re-encodes.
  keep.push_back(OtherTune());
  const TARObject original = Decode(keep[0]);
  // At about eight items a second, 130 items is roughly 16 s, a floor safely under the 20 s tune.
  ASSERT_GT(original.AcousticFingerprint.size(), 130u);
  // About eight items a second, so a tune's fingerprint follows its length.
  EXPECT_NEAR(
      static_cast<double>(original.AcousticFingerprint.size()) * TAcousticFingerprinter::ItemSeconds(),
      kTuneSeconds, 3.0);
  // Skips index 0, the original, and stops before the last entry, the other tune.
  for (size_t k = 1; k + 1 < keep.size(); ++k) {
    const TARObject copy = Decode(keep[k]);
    const TAcousticMatch match =
        CompareAcousticFingerprints(original.AcousticFingerprint, copy.AcousticFingerprint, 60);
    ASSERT_TRUE(match.Match) << keep[k];
    EXPECT_GE(match.Similarity, 90) << keep[k] << ": " << ErrorPercent(match) << " % of the bits differ";
  }
  const TARObject other = Decode(keep.back());
  const TAcousticMatch different =
      CompareAcousticFingerprints(original.AcousticFingerprint, other.AcousticFingerprint, 0);
  ASSERT_TRUE(different.Match);  // at 0 % every alignment matches, so the best is known
  EXPECT_LT(different.Similarity, 70) << ErrorPercent(different) << " % of the bits differ";
  // With the acoustic flag off, the same file yields an empty fingerprint.
  EXPECT_TRUE(Decode(keep[0], false, false).AcousticFingerprint.empty());
}

TEST(AcousticMatchTest, TrimmedSilenceIsLeftOutOfTheAcousticFingerprintToo) {
  const std::filesystem::path plain = Encoded("tune.flac");
  const std::filesystem::path delayed = SilenceFirst();
  // Untrimmed, the delayed copy's fingerprint starts about eight items later, so the best Offset
  // is about 8. Trimmed, the leading silence is dropped and both fingerprints line up.
  for (const bool trim : {false, true}) {
    const TARObject a = Decode(plain, trim);
    const TARObject b = Decode(delayed, trim);
    const TAcousticMatch match =
        CompareAcousticFingerprints(a.AcousticFingerprint, b.AcousticFingerprint, 90);
    ASSERT_TRUE(match.Match) << "trim " << trim;
    // One second is about eight items; trimmed, the copies start together.
    if (trim) {
      EXPECT_EQ(match.Offset, 0);
      EXPECT_EQ(a.AcousticFingerprint.size(), b.AcousticFingerprint.size());
    } else {
      EXPECT_NEAR(static_cast<double>(match.Offset), 8, 1);
    }
  }
}

TEST(AcousticMatchTest, AnExcerptNeverMatchesThePieceItWasCutFrom) {
  const std::filesystem::path piece =
      test::EncodeFixture("acoustic-piece-180s.flac", test::TuneInput(0, 180));
  ASSERT_FALSE(piece.empty());
  // Cuts 30 s starting 60.3 s into the 180 s piece, so the excerpt lies wholly inside it.
  const std::filesystem::path excerpt = test::MakeFixture(
      "acoustic-excerpt-30s.flac", {"ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin", "-y", "-ss",
                                    "60.3", "-t", "30", "-i", piece.string(), "{OUT}"});
  TSearchState state;
  state.FileList = {piece, excerpt};
  // Must follow setting FileList, because the loop below writes AudioObjects[0] and [1] by index.
  state.PrepareLoadStage();
  for (size_t i = 0; i < 2; ++i)
    state.AudioObjects[i] = Decode(state.FileList[i]);
  EXPECT_FALSE(CompareAcousticFingerprints(state.AudioObjects[0].AcousticFingerprint,
                                           state.AudioObjects[1].AcousticFingerprint, 60)
                   .Match);
  TSearchOptions options;
  options.PlaytimeLimit = false;
  options.AcousticMinimumSimilarity = 60;
  const TCompareStageContext context{state, options, nullptr, nullptr};
  // Besides the raw comparison above, the whole fingerprint rule chain must also reject the pair.
  EXPECT_FALSE(FingerprintRulesReason(context, TakeFingerprints(state.AudioObjects[0], true),
                                      TakeFingerprints(state.AudioObjects[1], true), TARCompareSettings())
                   .Matched());
}

TEST(AcousticMatchTest, SteadyTonesAndSilenceAreLeftToTheOtherRules) {
  TSearchState state;
  state.FileList = {
      test::EncodeFixture("acoustic-sine-440.wav", {"-f", "lavfi", "-i", "sine=frequency=440:duration=12"}),
      test::EncodeFixture("acoustic-sine-1000.wav", {"-f", "lavfi", "-i", "sine=frequency=1000:duration=12"}),
      test::EncodeFixture("acoustic-silence.wav",
                          {"-f", "lavfi", "-i", "anullsrc=r=44100:cl=mono", "-t", "12"})};
  state.PrepareLoadStage();
  for (size_t i = 0; i < state.FileList.size(); ++i)
    state.AudioObjects[i] = Decode(state.FileList[i]);
  // Their fingerprints never change, so any two of them look alike.
  EXPECT_GE(CompareAcousticFingerprints(state.AudioObjects[0].AcousticFingerprint,
                                        state.AudioObjects[1].AcousticFingerprint, 80)
                .Similarity,
            80);
  TSearchOptions options;
  // The sine and silence fixtures last 12 s, above this 10 s minimum.
  options.MinimumPlaytime = 10;
  const TCompareStageContext context{state, options, nullptr, nullptr};
  std::vector<TLoadedFingerprint> fingerprints;
  for (TARObject& record : state.AudioObjects)
    fingerprints.push_back(TakeFingerprints(record, true));
  // Checks every ordered pair, both (i, j) and (j, i), so neither argument order can let a steady
  // source match.
  for (size_t i = 0; i < 3; ++i)
    for (size_t j = 0; j < 3; ++j)
      if (i != j) {
        EXPECT_FALSE(
            FingerprintRulesReason(context, fingerprints[i], fingerprints[j], TARCompareSettings()).Matched())
            << i << " " << j;
      }
}

// Runs a whole search of `folder` with the product's steps; the groups.
std::vector<TDuplicateGroup> Search(const std::filesystem::path& folder, const TSearchOptions& options) {
  TSearchRun run;
  TSearchRequest request;
  request.Folders = {folder};
  // The extensions are upper case while the copied files are lower case. The test expects every
  // file found, so matching must ignore case.
  request.Extensions = {".FLAC", ".MP3", ".M4A", ".OPUS", ".OGG", ".WMA"};
  request.Options = options;
  request.Threads = 2;
  // Start must succeed and Wait must block until the run ends. Only a Completed phase makes the
  // groups meaningful.
  EXPECT_TRUE(run.Start(request));
  run.Wait();
  EXPECT_EQ(run.Phase(), TSearchPhase::Completed);
  return run.TakeGroups();
}

TEST(AcousticMatchTest, EveryFormatOfATuneIsOneGroupWithTrimmingOffAndOn) {
  test::TTempDir dir;
  std::set<std::filesystem::path> expected;
  for (const auto& [name, encoding] : Encodings()) {
    std::filesystem::copy_file(Encoded(name), dir / name);
    expected.insert(dir / name);
  }
  // The name contains spaces, so the search must handle such paths.
  std::filesystem::copy_file(SilenceFirst(), dir / "tune silence first.flac");
  expected.insert(dir / "tune silence first.flac");
  // The other tune is copied but left out of `expected`. The single group must not include it, and
  // it must form no group of its own.
  std::filesystem::copy_file(OtherTune(), dir / "other tune.flac");
  for (const bool trim : {false, true}) {
    TSearchOptions options;  // the designed defaults
    options.TrimSilence = trim;
    const std::vector<TDuplicateGroup> groups = Search(dir.Path(), options);
    // Exactly one group: all six encodes plus the delayed copy, both with and without trimming.
    ASSERT_EQ(groups.size(), 1u) << "trim " << trim;
    std::set<std::filesystem::path> members;
    for (const TMatchMember& member : groups[0].Members) {
      members.insert(member.FileName);
      EXPECT_TRUE(member.Reason.Matched());
    }
    EXPECT_EQ(members, expected) << "trim " << trim;
  }
}

}  // namespace
}  // namespace sonalyne
