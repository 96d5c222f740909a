#include "search/tag_pages/tag_list_fillers.h"

#include <string>

#include "platform/io/byte_order.h"
#include "platform/text/text_encoding.h"
#include "search/text/search_texts.h"
#include "tags/formats/apev2/apev2_tag.h"
#include "tags/formats/flac/flac_tag.h"
#include "tags/formats/mp4/mp4_tag.h"
#include "tags/formats/ogg/opus_tag.h"
#include "tags/formats/wma/wma_tag.h"
#include "tags/id3/id3v1_tag.h"

namespace sonalyne {
namespace {

// The family fillers list every element; a tag without any shows a notice.
std::vector<TTagRow> WithNoticeWhenEmpty(std::vector<TTagRow> rows, TMarkedText notice) {
  if (rows.empty()) rows.push_back({notice, "", 0, true});
  return rows;
}

// "trkn" and "disk" hold a number and a total as 16-bit values after two
// reserved bytes (eight and six bytes in all); a person reads them as "5" or
// "5/12". Anything shorter is shown as the item's own text.
std::string MP4ItemText(const TMP4Atom& atom) {
  const bool numberPair = atom.ID == AtomName("trkn") || atom.ID == AtomName("disk");
  if (!numberPair || atom.Datas.empty() || atom.Datas.front()->DataType == 1) return atom.GetAsText();
  const std::vector<uint8_t>& bytes = atom.Datas.front()->Data.Bytes();
  if (bytes.size() < 6) return atom.GetAsText();
  const uint16_t number = LoadBigEndian16(bytes.data() + 2);
  const uint16_t total = LoadBigEndian16(bytes.data() + 4);
  std::string text = std::to_string(number);
  if (total != 0) text += "/" + std::to_string(total);
  return text;
}

}  // namespace

std::vector<TTagRow> FillID3v1TagList(const TID3v1Tag& tag) {
  std::vector<TTagRow> rows;
  const auto add = [&](TMarkedText caption, const std::string& value) {
    if (!value.empty()) rows.push_back({caption, value, 0, false});
  };
  add(SONALYNE_TEXT("Tags", "Title"), tag.Title);
  add(SONALYNE_TEXT("Tags", "Artist"), tag.Artist);
  add(SONALYNE_TEXT("Tags", "Album"), tag.Album);
  add(SONALYNE_TEXT("Tags", "Year"), tag.Year);
  add(SONALYNE_TEXT("Tags", "Comment"), tag.Comment);
  if (tag.Track != 0) add(SONALYNE_TEXT("Tags", "Track"), std::to_string(tag.Track));
  add(SONALYNE_TEXT("Tags", "Genre"), tag.Genre);
  return rows;
}

std::vector<TTagRow> FillAPEv2TagList(const TAPEv2Tag& tag) {
  std::vector<TTagRow> rows;
  for (const auto& frame : tag.Frames) {
    switch (frame->Format) {
      case ffText:
        rows.push_back({frame->Name, frame->GetAsText(), 0, false});
        break;
      case ffBinary:
        //: %1 is the size of the binary item, such as 1.50 KB.
        rows.push_back({frame->Name,
                        TText::Message(SONALYNE_TEXT("Tags", "BINARY %1"),
                                       {TText::Size(static_cast<int64_t>(frame->Stream.Bytes().size()))}),
                        0, false});
        break;
      case ffUnknown:
        // Kept as an empty row so the rows still stand for the tag's items one by one.
        rows.push_back({});
        break;
    }
  }
  return rows;
}

std::vector<TTagRow> FillFlacTagList(const TFlacTag& tag) {
  std::vector<TTagRow> rows;
  for (const auto& comment : tag.Tags)
    rows.push_back({comment->Name, comment->GetAsText(), 0, false});
  return WithNoticeWhenEmpty(std::move(rows), SONALYNE_TEXT("Tags", "No Flac tag vorbis comments found."));
}

std::vector<TTagRow> FillMP4TagList(const TMP4Tag& tag) {
  std::vector<TTagRow> rows;
  // Item types are four bytes, each one Latin-1 character (0xA9 is "©").
  for (const auto& atom : tag.Atoms)
    rows.push_back({Latin1ToUtf8(atom->ID), MP4ItemText(*atom), 0, false});
  return WithNoticeWhenEmpty(std::move(rows), SONALYNE_TEXT("Tags", "No MP4 tags found."));
}

std::vector<TTagRow> FillOggTagList(const TOpusTag& tag) {
  std::vector<TTagRow> rows;
  for (const auto& frame : tag.Frames)
    rows.push_back({frame->Name, frame->GetAsText(), 0, false});
  return WithNoticeWhenEmpty(std::move(rows), SONALYNE_TEXT("Tags", "No Ogg tag vorbis comments found."));
}

std::vector<TTagRow> FillWMATagList(const TWMATag& tag) {
  std::vector<TTagRow> rows;
  for (const auto& frame : tag.Frames) {
    // "Duration" counts 100-nanosecond units: a person reads a time.
    if (frame->Name == "Duration" && frame->Format == WMT_TYPE_QWORD) {
      rows.push_back({frame->Name, TText::Time(static_cast<double>(frame->GetAsInteger()) / 1e7), 0, false});
      continue;
    }
    rows.push_back({frame->Name, frame->GetAsText(), 0, false});
  }
  return WithNoticeWhenEmpty(std::move(rows), SONALYNE_TEXT("Tags", "No WMA tags found."));
}

}  // namespace sonalyne
