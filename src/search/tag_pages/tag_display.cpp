#include "search/tag_pages/tag_display.h"

#include <functional>

#include "search/tag_pages/cover_picture_loaders.h"
#include "search/tag_pages/tag_list_fillers.h"
#include "tags/formats/apev2/apev2_tag.h"
#include "tags/formats/flac/flac_tag.h"
#include "tags/formats/mp4/mp4_tag.h"
#include "tags/formats/ogg/opus_tag.h"
#include "tags/formats/wma/wma_tag.h"
#include "tags/id3/id3v1_tag.h"
#include "tags/id3/id3v2_tag.h"

namespace sonalyne {
namespace {

// The first picture of a tag: the window always shows picture 1.
constexpr int32_t kPictureNumber = 1;

struct TWanted {
  bool Pages = true;
  bool Cover = true;
};

// One tag kind: make its reader, load the file, and when its loaded test holds
// take its rows and offer its picture. The reader lives only for this call.
template <class TReader>
void ReadKind(TTagKind kind, const TWanted& wanted, TTagDisplay& display,
              const std::function<bool(TReader&)>& load,
              const std::function<std::vector<TTagRow>(const TReader&)>& fill,
              const std::function<bool(const TReader&, TCoverPicture&)>& loadPicture) {
  TTagPage page = MissingTagPage(kind);
  TCoverPicture picture;
  bool pictureFound = false;
  try {
    TReader reader;
    if (load(reader)) {
      if (wanted.Pages) {
        std::vector<TTagRow> rows = fill(reader);
        page.Present = true;
        page.Rows = std::move(rows);
      }
      if (wanted.Cover && loadPicture) pictureFound = loadPicture(reader, picture);
    }
  } catch (...) {
    // The readers report damage by result codes; only a failed allocation
    // gets here, and the kind then counts as missing.
    page = MissingTagPage(kind);
    pictureFound = false;
  }
  if (wanted.Pages) display.Pages.push_back(std::move(page));
  // A later kind's picture replaces an earlier one.
  if (pictureFound) display.Cover = std::move(picture);
}

TTagDisplay Read(const std::filesystem::path& fileName, const TWanted& wanted) {
  TTagDisplay display;
  if (wanted.Pages) display.Pages.reserve(kTagKindCount);
  if (wanted.Pages)
    ReadKind<TID3v1Tag>(
        TTagKind::ID3v1, wanted, display, [&](TID3v1Tag& tag) {
          tag.LoadFromFile(fileName);
          return tag.Loaded;
        },
        FillID3v1TagList, {});
  ReadKind<TID3v2Tag>(
      TTagKind::ID3v2, wanted, display, [&](TID3v2Tag& tag) {
          tag.LoadFromFile(fileName, true);
          return tag.Loaded;
        },
      FillID3v2TagList,
      [](const TID3v2Tag& tag, TCoverPicture& picture) { return LoadID3v2Picture(tag, kPictureNumber, picture); });
  ReadKind<TAPEv2Tag>(
      TTagKind::APEv2, wanted, display, [&](TAPEv2Tag& tag) {
          tag.LoadFromFile(fileName);
          return tag.Loaded;
        },
      FillAPEv2TagList,
      [](const TAPEv2Tag& tag, TCoverPicture& picture) { return LoadAPEv2Picture(tag, kPictureNumber, picture); });
  ReadKind<TFlacTag>(
      TTagKind::Flac, wanted, display, [&](TFlacTag& tag) {
          tag.LoadFromFile(fileName, true);
          return tag.Valid();
        },
      FillFlacTagList,
      [](const TFlacTag& tag, TCoverPicture& picture) { return LoadFlacTagPicture(tag, kPictureNumber, picture); });
  ReadKind<TMP4Tag>(
      TTagKind::MP4, wanted, display, [&](TMP4Tag& tag) {
          tag.LoadFromFile(fileName);
          return tag.Loaded();
        },
      FillMP4TagList,
      [](const TMP4Tag& tag, TCoverPicture& picture) { return LoadMP4TagPicture(tag, kPictureNumber, picture); });
  ReadKind<TOpusTag>(
      TTagKind::Ogg, wanted, display, [&](TOpusTag& tag) {
          tag.LoadFromFile(fileName);
          return tag.Loaded;
        },
      FillOggTagList,
      [](const TOpusTag& tag, TCoverPicture& picture) { return LoadOggTagPicture(tag, kPictureNumber, picture); });
  ReadKind<TWMATag>(
      TTagKind::WMA, wanted, display, [&](TWMATag& tag) {
          tag.LoadFromFile(fileName);
          return tag.Loaded;
        },
      FillWMATagList,
      [](const TWMATag& tag, TCoverPicture& picture) { return LoadWMATagPicture(tag, kPictureNumber, picture); });
  return display;
}

}  // namespace

TTagDisplay ReadTagDisplay(const std::filesystem::path& fileName) {
  return Read(fileName, {});
}

std::vector<TTagPage> ReadTagPages(const std::filesystem::path& fileName) {
  return Read(fileName, {true, false}).Pages;
}

TCoverPicture FindCoverPicture(const std::filesystem::path& fileName) {
  return Read(fileName, {false, true}).Cover;
}

}  // namespace sonalyne
