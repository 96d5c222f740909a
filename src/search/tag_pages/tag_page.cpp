#include "search/tag_pages/tag_page.h"

#include <array>

namespace sonalyne {
namespace {

struct TPageTexts {
  const char* Caption;
  const char* Missing;
};

constexpr std::array<TPageTexts, kTagKindCount> kPageTexts = {{
    {"ID3v1 Tag", "No ID3v1 tags found."},
    {"ID3v2 Tag", "No ID3v2 tags found."},
    {"APE Tag", "No APE tags found."},
    {"Flac Tag Vorbis Comments", "No Flac tag vorbis comments found."},
    {"MP4 Tag", "No MP4 tags found."},
    {"Ogg Tag", "No Ogg tags found."},
    {"WMA Tag", "No WMA tags found."},
}};

const TPageTexts& TextsOf(TTagKind kind) {
  return kPageTexts[static_cast<size_t>(kind)];
}

}  // namespace

const char* TagPageCaption(TTagKind kind) {
  return TextsOf(kind).Caption;
}

const char* MissingTagText(TTagKind kind) {
  return TextsOf(kind).Missing;
}

TTagPage MissingTagPage(TTagKind kind) {
  TTagPage page;
  page.Kind = kind;
  page.Caption = TagPageCaption(kind);
  page.Rows.push_back({MissingTagText(kind), "", 0, true});
  return page;
}

}  // namespace sonalyne
