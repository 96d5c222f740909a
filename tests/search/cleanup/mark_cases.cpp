#include "cleanup/mark_cases.h"

#include <fstream>

namespace sonalyne::test {
namespace {

constexpr TMatchReason kAcoustic{TMatchRule::Acoustic, 96};
constexpr TMatchReason kFingerprint{TMatchRule::Fingerprint, 91};
constexpr TMatchReason kContent{TMatchRule::SameContent, -1};
constexpr TMatchReason kTags{TMatchRule::SameTags, -1};

constexpr const char* kFlac = "Free Lossless Audio Codec";
constexpr const char* kMp3 = "MPEG I Layer 3";
constexpr const char* kWav = "WAV PCM";

std::filesystem::path FileOf(const std::filesystem::path& root, const TMarkCase& markCase,
                             const TMarkCaseFile& file) {
  const std::string name = file.Name;
  constexpr std::string_view kProtected = "protected/";
  if (name.rfind(kProtected, 0) == 0)
    return ProtectedFolderOf(root) / markCase.Name / name.substr(kProtected.size());
  return root / markCase.Name / name;
}

}  // namespace

const std::vector<TMarkCase>& MarkCases() {
  using enum TExpectedMark;
  static const std::vector<TMarkCase> cases = {
      // An interrupted rip ends where its audio ends, long before its header
      // says: never kept for being lossless, never marked either. A preview
      // cut from the song is a copy, but not a whole one.
      {"lossless truncated",
       {{"rip/song.flac", kFlac, 900000, 16.2, 3, kTags, 0, "decoded only to 00:16", Untouched},
        {"a/song.mp3", kMp3, 192000, 262.1, 2, kAcoustic, 1, "", Mark},
        {"b/song.mp3", kMp3, 320000, 262.0, 2, kAcoustic, 1, "", Keep},
        {"c/song preview.mp3", kMp3, 320000, 30.0, 3, kFingerprint, 1, "", Mark}}},
      // A live take with the same artist and title: its sound was never
      // compared, so it is no copy to remove.
      {"tag-only member",
       {{"studio.mp3", kMp3, 256000, 200.0, 2, kAcoustic, 0, "", Keep},
        {"studio copy.mp3", kMp3, 128000, 200.3, 2, kAcoustic, 0, "", Mark},
        {"live.flac", kFlac, 1000000, 260.0, 3, kTags, 1, "", Untouched}}},
      // A protected copy is never marked, and the best unprotected copy is
      // kept beside it.
      {"protected lossy",
       {{"protected/song.mp3", kMp3, 128000, 180.0, 2, kContent, 0, "", Untouched},
        {"song.mp3", kMp3, 128000, 180.0, 2, kContent, 0, "", Mark},
        {"song.flac", kFlac, 800000, 180.0, 1, kAcoustic, 0, "", Keep}}},
      {"protected lossless",
       {{"protected/song.flac", kFlac, 800000, 180.0, 3, kAcoustic, 0, "", Untouched},
        {"low.mp3", kMp3, 128000, 180.0, 2, kAcoustic, 0, "", Mark},
        {"high.mp3", kMp3, 256000, 180.0, 2, kAcoustic, 0, "", Keep}}},
      // Among lossless copies the bit rate says nothing: the tags decide.
      {"WAV vs tagged FLAC",
       {{"song.wav", kWav, 1411200, 240.0, 0, kAcoustic, 0, "", Mark},
        {"song.flac", kFlac, 870000, 240.0, 3, kAcoustic, 0, "", Keep}}},
      // Files held together by tags alone, and a recording whose only whole
      // copy was not read in full: nothing to mark, so no group is emptied.
      {"all marked",
       {{"one.mp3", kMp3, 320000, 200.0, 2, kTags, 0, "", Untouched},
        {"two.mp3", kMp3, 128000, 201.0, 2, kTags, 1, "", Untouched}}},
      {"no whole copy",
       {{"damaged.flac", kFlac, 900000, 240.0, 3, kFingerprint, 0, "decoder error at 01:10", Untouched},
        {"excerpt.mp3", kMp3, 192000, 70.0, 2, kFingerprint, 0, "", Untouched}}},
  };
  return cases;
}

std::filesystem::path ProtectedFolderOf(const std::filesystem::path& root) {
  return root / "protected";
}

std::vector<TDuplicateGroup> MakeMarkCaseGroups(const std::filesystem::path& root) {
  std::vector<TDuplicateGroup> groups;
  for (const TMarkCase& markCase : MarkCases()) {
    TDuplicateGroup& group = groups.emplace_back();
    for (const TMarkCaseFile& file : markCase.Files) {
      const std::filesystem::path path = FileOf(root, markCase, file);
      std::filesystem::create_directories(path.parent_path());
      // Sizes that follow the bit rate, so the list's sizes look like audio.
      const auto bytes = static_cast<size_t>(file.BitRate / 8000 * 10);
      std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
      TMatchMember member;
      member.FileName = path;
      member.Reason = file.Reason;
      member.SoundSet = file.SoundSet;
      member.UnreadReason = file.UnreadReason;
      TFileDetails& details = member.Details;
      details.FileName = path;
      details.FileSize = static_cast<int64_t>(bytes);
      details.PlayTime = file.PlayTime;
      details.Format = file.Format;
      details.BitRateValue = file.BitRate;
      details.BitRate = std::to_string(file.BitRate / 1000) + " kbps";
      const char* tags[] = {"Artist", "Title", "Album"};
      std::string* fields[] = {&details.Artist, &details.Title, &details.Album};
      for (int32_t t = 0; t < file.TagsFilled && t < 3; ++t)
        *fields[t] = tags[t];
      details.ModifiedNs = 1'700'000'000'000'000'000;
      group.Members.push_back(std::move(member));
    }
  }
  return groups;
}

std::vector<TResultGroup> ResultGroupsOf(const std::vector<TDuplicateGroup>& groups) {
  std::vector<TResultGroup> results;
  for (const TDuplicateGroup& group : groups) {
    TResultGroup& rows = results.emplace_back();
    for (const TMatchMember& member : group.Members)
      rows.push_back(TResultRow{member.Details, member.Reason, member.SoundSet, member.UnreadReason});
  }
  return results;
}

std::vector<std::filesystem::path> ExpectedFiles(const std::filesystem::path& root, TExpectedMark mark) {
  std::vector<std::filesystem::path> files;
  for (const TMarkCase& markCase : MarkCases())
    for (const TMarkCaseFile& file : markCase.Files)
      if (file.Expected == mark) files.push_back(FileOf(root, markCase, file));
  return files;
}

}  // namespace sonalyne::test
