/*
 * Fills a record's Artist and Title from its file's tag set, then cuts both to the tag text limit;
 * a throw skips every reader after it.
 */
#include "search/metadata/read_meta_datas.h"

#include "search/text/tag_text_limit.h"
#include "tags/tag_set.h"

namespace sonalyne {
namespace {

// Taken by value so it can be moved in; an empty value keeps what an earlier reader set.
void TakeIfNotEmpty(std::string& target, std::string value) {
  if (!value.empty()) target = std::move(value);
}

}  // namespace

void ReadMetaDatas(TMetaDatas& metaDatas) {
  const auto tags = LoadTagSet(metaDatas.FileName);
  // Without a tag set the values stay as they came in and are not cut.
  if (!tags) return;
  try {
    if (tags->ID3v1.Loaded) {
      // Plain assignment: an empty ID3v1 field clears a value the record already held.
      metaDatas.Artist = tags->ID3v1.Artist;
      metaDatas.Title = tags->ID3v1.Title;
    }
    if (tags->ID3v2.Loaded) {
      TakeIfNotEmpty(metaDatas.Artist, tags->ID3v2.GetUnicodeText("TPE1"));
      TakeIfNotEmpty(metaDatas.Title, tags->ID3v2.GetUnicodeText("TIT2"));
    }
    if (tags->APEv2.Loaded) {
      TakeIfNotEmpty(metaDatas.Artist, tags->APEv2.ReadFrameByNameAsText("ARTIST"));
      TakeIfNotEmpty(metaDatas.Title, tags->APEv2.ReadFrameByNameAsText("TITLE"));
    }
    if (tags->Flac.Valid()) {
      TakeIfNotEmpty(metaDatas.Artist, tags->Flac.ReadFrameByNameAsText("ARTIST"));
      TakeIfNotEmpty(metaDatas.Title, tags->Flac.ReadFrameByNameAsText("TITLE"));
    }
    if (tags->MP4.Loaded()) {
      TakeIfNotEmpty(metaDatas.Artist, tags->MP4.GetText("\u00A9ART"));
      TakeIfNotEmpty(metaDatas.Title, tags->MP4.GetText("\u00A9nam"));
    }
    if (tags->Ogg.Loaded) {
      TakeIfNotEmpty(metaDatas.Artist, tags->Ogg.ReadFrameByNameAsText("ARTIST"));
      TakeIfNotEmpty(metaDatas.Title, tags->Ogg.ReadFrameByNameAsText("TITLE"));
    }
    if (tags->WMA.Loaded) {
      TakeIfNotEmpty(metaDatas.Artist, tags->WMA.ReadFrameByNameAsText("Author"));
      TakeIfNotEmpty(metaDatas.Title, tags->WMA.ReadFrameByNameAsText("Title"));
    }
  } catch (...) {
    // What the readers before the failure gave stays.
  }
  // Runs after the catch, so values from readers before a throw are cut too.
  CutTagText(metaDatas.Artist);
  CutTagText(metaDatas.Title);
}

}  // namespace sonalyne
