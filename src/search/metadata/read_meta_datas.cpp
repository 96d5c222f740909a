#include "search/metadata/read_meta_datas.h"

#include "tags/formats/apev2/apev2_tag.h"
#include "tags/formats/flac/flac_tag.h"
#include "tags/formats/mp4/mp4_tag.h"
#include "tags/formats/ogg/opus_tag.h"
#include "tags/formats/wma/wma_tag.h"
#include "tags/id3/id3v1_tag.h"
#include "tags/id3/id3v2_tag.h"

namespace sonalyne {
namespace {

void TakeIfNotEmpty(std::string& target, std::string value) {
  if (!value.empty()) target = std::move(value);
}

}  // namespace

void ReadMetaDatas(TMetaDatas& metaDatas) {
  const std::filesystem::path& fileName = metaDatas.FileName;
  try {
    {
      TID3v1Tag tag;
      tag.LoadFromFile(fileName);
      if (tag.Loaded) {
        metaDatas.Artist = tag.Artist;
        metaDatas.Title = tag.Title;
      }
    }
    {
      TID3v2Tag tag;
      tag.LoadFromFile(fileName, true);
      if (tag.Loaded) {
        TakeIfNotEmpty(metaDatas.Artist, tag.GetUnicodeText("TPE1"));
        TakeIfNotEmpty(metaDatas.Title, tag.GetUnicodeText("TIT2"));
      }
    }
    {
      TAPEv2Tag tag;
      tag.LoadFromFile(fileName);
      if (tag.Loaded) {
        TakeIfNotEmpty(metaDatas.Artist, tag.ReadFrameByNameAsText("ARTIST"));
        TakeIfNotEmpty(metaDatas.Title, tag.ReadFrameByNameAsText("TITLE"));
      }
    }
    {
      TFlacTag tag;
      tag.LoadFromFile(fileName, true);
      if (tag.Valid()) {
        TakeIfNotEmpty(metaDatas.Artist, tag.ReadFrameByNameAsText("ARTIST"));
        TakeIfNotEmpty(metaDatas.Title, tag.ReadFrameByNameAsText("TITLE"));
      }
    }
    {
      TMP4Tag tag;
      tag.LoadFromFile(fileName);
      if (tag.Loaded()) {
        TakeIfNotEmpty(metaDatas.Artist, tag.GetText("\u00A9ART"));
        TakeIfNotEmpty(metaDatas.Title, tag.GetText("\u00A9nam"));
      }
    }
    {
      TOpusTag tag;
      tag.LoadFromFile(fileName);
      if (tag.Loaded) {
        TakeIfNotEmpty(metaDatas.Artist, tag.ReadFrameByNameAsText("ARTIST"));
        TakeIfNotEmpty(metaDatas.Title, tag.ReadFrameByNameAsText("TITLE"));
      }
    }
    {
      TWMATag tag;
      tag.LoadFromFile(fileName);
      if (tag.Loaded) {
        TakeIfNotEmpty(metaDatas.Artist, tag.ReadFrameByNameAsText("Author"));
        TakeIfNotEmpty(metaDatas.Title, tag.ReadFrameByNameAsText("Title"));
      }
    }
  } catch (...) {
    // What the readers before the failure found stays.
  }
}

}  // namespace sonalyne
