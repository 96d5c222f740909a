/*
 * Picks artist, title and album from a file's loaded tags: each tag kind's value goes into a fixed
 * slot of a six-candidate array, the first non-empty slot in array order wins, and FLAC Vorbis
 * comments then overwrite the choice.
 */
#include "search/results/file_tags.h"

#include <array>

#include "platform/text/text_encoding.h"
#include "tags/formats/flac/vorbis_comment.h"

namespace sonalyne {
namespace {

// One value's candidates in order of precedence; the first non-empty wins.
struct TValueSources {
  std::array<std::string, 6> Candidates;
  std::string First() const {
    for (const auto& candidate : Candidates)
      if (!candidate.empty()) return candidate;
    return {};
  }
};

// Slot numbers of the candidate arrays; their order is the precedence First() applies.
enum TSource { kId3v2, kApe, kOgg, kMp4, kWma, kId3v1 };

}  // namespace

TFileTags ReadFileTags(const TTagSet& tags) {
  TValueSources artist, title, album;
  TFileTags result;
  try {
    if (tags.ID3v2.Loaded) {
      artist.Candidates[kId3v2] = tags.ID3v2.GetUnicodeText("TPE1");
      title.Candidates[kId3v2] = tags.ID3v2.GetUnicodeText("TIT2");
      album.Candidates[kId3v2] = tags.ID3v2.GetUnicodeText("TALB");
    }
    if (tags.APEv2.Loaded) {
      artist.Candidates[kApe] = tags.APEv2.ReadFrameByNameAsText("ARTIST");
      title.Candidates[kApe] = tags.APEv2.ReadFrameByNameAsText("TITLE");
      album.Candidates[kApe] = tags.APEv2.ReadFrameByNameAsText("ALBUM");
    }
    if (tags.Ogg.Loaded) {
      artist.Candidates[kOgg] = tags.Ogg.ReadFrameByNameAsText("ARTIST");
      title.Candidates[kOgg] = tags.Ogg.ReadFrameByNameAsText("TITLE");
      album.Candidates[kOgg] = tags.Ogg.ReadFrameByNameAsText("ALBUM");
    }
    if (tags.MP4.Loaded()) {
      artist.Candidates[kMp4] = tags.MP4.GetText("\u00A9ART");
      title.Candidates[kMp4] = tags.MP4.GetText("\u00A9nam");
      album.Candidates[kMp4] = tags.MP4.GetText("\u00A9alb");
    }
    if (tags.WMA.Loaded) {
      artist.Candidates[kWma] = tags.WMA.ReadFrameByNameAsText("Author");
      title.Candidates[kWma] = tags.WMA.ReadFrameByNameAsText("Title");
      album.Candidates[kWma] = tags.WMA.ReadFrameByNameAsText("WM/AlbumTitle");
    }
    if (tags.ID3v1.Loaded) {
      artist.Candidates[kId3v1] = tags.ID3v1.Artist;
      title.Candidates[kId3v1] = tags.ID3v1.Title;
      album.Candidates[kId3v1] = tags.ID3v1.Album;
    }
    // Taken before the FLAC pass so a FLAC comment, when present, overrides the choice.
    result = {artist.First(), title.First(), album.First()};
    if (tags.Flac.Loaded) {
      for (const auto& comment : tags.Flac.Tags) {
        // Names are compared upper-cased, so "artist" and "Artist" both match; each match
        // overwrites, so the last comment of a name wins, even an empty one.
        const std::string name = UpperCaseAscii(comment->Name);
        if (name == "ARTIST") result.Artist = comment->GetAsText();
        if (name == "TITLE") result.Title = comment->GetAsText();
        if (name == "ALBUM") result.Album = comment->GetAsText();
      }
    }
  } catch (...) {
    // A reader that throws leaves the slots filled so far: values from earlier readers still
    // count, while any FLAC overrides are dropped.
    result = {artist.First(), title.First(), album.First()};
  }
  return result;
}

TFileTags ReadFileTags(const std::filesystem::path& fileName) {
  const auto tags = LoadTagSet(fileName);
  // A file whose tags cannot be loaded gives three empty texts.
  return tags ? ReadFileTags(*tags) : TFileTags();
}

}  // namespace sonalyne
