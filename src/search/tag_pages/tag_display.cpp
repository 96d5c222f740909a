#include "search/tag_pages/tag_display.h"

#include <cstdint>
#include <string>
#include <vector>

#include "search/tag_pages/cover_picture_loaders.h"
#include "search/tag_pages/tag_list_fillers.h"
#include "tags/tag_set.h"

namespace sonalyne {
namespace {

// The first picture of a tag: the window always shows picture 1.
constexpr int32_t kPictureNumber = 1;
// A page lists at most this many rows; one more says how many are not shown.
constexpr size_t kMaxPageRows = 1000;

// The items a reader read over without keeping them (past its own limit).
template <class TReader>
int64_t ItemsLeftOutOf(const TReader& reader) {
  if constexpr (requires { reader.ItemsLeftOut; }) {
    return reader.ItemsLeftOut;
  } else {
    return 0;
  }
}

// Cuts a page's rows to kMaxPageRows and ends them with "... N more items"
// for what was cut and what the reader left out.
void LimitRows(std::vector<TTagRow>& rows, int64_t leftOut) {
  int64_t more = leftOut;
  if (rows.size() > kMaxPageRows) {
    more += static_cast<int64_t>(rows.size() - kMaxPageRows);
    rows.resize(kMaxPageRows);
  }
  if (more > 0)
    rows.push_back({TText::Counted(SONALYNE_TEXT("Tags", "... 1 more item"),
                                   SONALYNE_PLURAL("Tags", "... %n more items"), more),
                    "", 0, true});
}

struct TWanted {
  bool Pages = true;
  bool Cover = true;
};

// One tag kind: when its loaded test holds, its rows and its picture. A later
// kind's picture replaces an earlier one.
template <class TReader, class TFill, class TLoadPicture>
void AddKind(TTagKind kind, const TReader& reader, bool loaded, TFill fill, TLoadPicture loadPicture,
             const TWanted& wanted, TTagDisplay& display) {
  TTagPage page = MissingTagPage(kind);
  TCoverPicture picture;
  bool pictureFound = false;
  if (loaded) {
    try {
      if (wanted.Pages) {
        page.Rows = fill(reader);
        LimitRows(page.Rows, ItemsLeftOutOf(reader));
        page.Present = true;
      }
      if (wanted.Cover) pictureFound = loadPicture(reader, kPictureNumber, picture);
    } catch (...) {
      // The readers report damage through result codes; only a failed
      // allocation gets here, and the kind then counts as missing.
      page = MissingTagPage(kind);
      pictureFound = false;
    }
  }
  if (wanted.Pages) display.Pages.push_back(std::move(page));
  if (pictureFound) display.Cover = std::move(picture);
}

TTagDisplay Display(const TTagSet& tags, const TWanted& wanted) {
  TTagDisplay display;
  if (wanted.Pages) display.Pages.reserve(kTagKindCount);
  const auto noPicture = [](const TID3v1Tag&, int32_t, TCoverPicture&) { return false; };
  AddKind(TTagKind::ID3v1, tags.ID3v1, tags.ID3v1.Loaded, FillID3v1TagList, noPicture, wanted, display);
  AddKind(TTagKind::ID3v2, tags.ID3v2, tags.ID3v2.Loaded, FillID3v2TagList, LoadID3v2Picture, wanted,
          display);
  AddKind(TTagKind::APEv2, tags.APEv2, tags.APEv2.Loaded, FillAPEv2TagList, LoadAPEv2Picture, wanted,
          display);
  AddKind(TTagKind::Flac, tags.Flac, tags.Flac.Valid(), FillFlacTagList, LoadFlacTagPicture, wanted, display);
  AddKind(TTagKind::MP4, tags.MP4, tags.MP4.Loaded(), FillMP4TagList, LoadMP4TagPicture, wanted, display);
  AddKind(TTagKind::Ogg, tags.Ogg, tags.Ogg.Loaded, FillOggTagList, LoadOggTagPicture, wanted, display);
  AddKind(TTagKind::WMA, tags.WMA, tags.WMA.Loaded, FillWMATagList, LoadWMATagPicture, wanted, display);
  return display;
}

TTagDisplay Read(const std::filesystem::path& fileName, const TWanted& wanted) {
  const std::unique_ptr<TTagSet> tags = LoadTagSet(fileName);
  if (tags) return Display(*tags, wanted);
  TTagDisplay display;
  if (wanted.Pages)
    for (int32_t kind = 0; kind < kTagKindCount; ++kind)
      display.Pages.push_back(MissingTagPage(static_cast<TTagKind>(kind)));
  return display;
}

}  // namespace

TTagDisplay ReadTagDisplay(const TTagSet& tags) {
  return Display(tags, {});
}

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
