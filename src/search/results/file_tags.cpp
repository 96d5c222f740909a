#include "search/results/file_tags.h"

#include <array>

#include "platform/text/text_encoding.h"
#include "tags/formats/apev2/apev2_tag.h"
#include "tags/formats/flac/flac_tag.h"
#include "tags/formats/flac/vorbis_comment.h"
#include "tags/formats/mp4/mp4_tag.h"
#include "tags/formats/ogg/opus_tag.h"
#include "tags/formats/wma/wma_tag.h"
#include "tags/id3/id3v1_tag.h"
#include "tags/id3/id3v2_tag.h"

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

enum TSource { kId3v2, kApe, kOgg, kMp4, kWma, kId3v1 };

}  // namespace

TFileTags ReadFileTags(const std::filesystem::path& fileName) {
  TValueSources artist, title, album;
  TFileTags tags;
  try {
    {
      TID3v2Tag tag;
      tag.LoadFromFile(fileName, true);
      if (tag.Loaded) {
        artist.Candidates[kId3v2] = tag.GetUnicodeText("TPE1");
        title.Candidates[kId3v2] = tag.GetUnicodeText("TIT2");
        album.Candidates[kId3v2] = tag.GetUnicodeText("TALB");
      }
    }
    {
      TAPEv2Tag tag;
      tag.LoadFromFile(fileName);
      if (tag.Loaded) {
        artist.Candidates[kApe] = tag.ReadFrameByNameAsText("ARTIST");
        title.Candidates[kApe] = tag.ReadFrameByNameAsText("TITLE");
        album.Candidates[kApe] = tag.ReadFrameByNameAsText("ALBUM");
      }
    }
    {
      TOpusTag tag;
      tag.LoadFromFile(fileName);
      if (tag.Loaded) {
        artist.Candidates[kOgg] = tag.ReadFrameByNameAsText("ARTIST");
        title.Candidates[kOgg] = tag.ReadFrameByNameAsText("TITLE");
        album.Candidates[kOgg] = tag.ReadFrameByNameAsText("ALBUM");
      }
    }
    {
      TMP4Tag tag;
      tag.LoadFromFile(fileName);
      if (tag.Loaded()) {
        artist.Candidates[kMp4] = tag.GetText("\u00A9ART");
        title.Candidates[kMp4] = tag.GetText("\u00A9nam");
        album.Candidates[kMp4] = tag.GetText("\u00A9alb");
      }
    }
    {
      TWMATag tag;
      tag.LoadFromFile(fileName);
      if (tag.Loaded) {
        artist.Candidates[kWma] = tag.ReadFrameByNameAsText("Author");
        title.Candidates[kWma] = tag.ReadFrameByNameAsText("Title");
        album.Candidates[kWma] = tag.ReadFrameByNameAsText("WM/AlbumTitle");
      }
    }
    {
      TID3v1Tag tag;
      tag.LoadFromFile(fileName);
      if (tag.Loaded) {
        artist.Candidates[kId3v1] = tag.Artist;
        title.Candidates[kId3v1] = tag.Title;
        album.Candidates[kId3v1] = tag.Album;
      }
    }
    tags = {artist.First(), title.First(), album.First()};
    TFlacTag flac;
    flac.LoadFromFile(fileName, true);
    if (flac.Loaded) {
      for (const auto& comment : flac.Tags) {
        const std::string name = UpperCaseAscii(comment->Name);
        if (name == "ARTIST") tags.Artist = comment->GetAsText();
        if (name == "TITLE") tags.Title = comment->GetAsText();
        if (name == "ALBUM") tags.Album = comment->GetAsText();
      }
    }
  } catch (...) {
    tags = {artist.First(), title.First(), album.First()};
  }
  return tags;
}

}  // namespace sonalyne
