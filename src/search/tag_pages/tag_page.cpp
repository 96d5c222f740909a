/*
 * Looks up each tag kind's page caption and missing-tag notice in one table indexed by the enum's
 * value, and builds the page shown for a kind the file lacks.
 */
#include "search/tag_pages/tag_page.h"

#include <array>

namespace sonalyne {
namespace {

struct TPageTexts {
  TMarkedText Caption;
  TMarkedText Missing;
};

// Row order must follow TTagKind's enumerators, since TextsOf indexes by their integer value.
constexpr std::array<TPageTexts, kTagKindCount> kPageTexts = {{
    {SONALYNE_TEXT("Tags", "ID3v1 Tag"), SONALYNE_TEXT("Tags", "No ID3v1 tags found.")},
    {SONALYNE_TEXT("Tags", "ID3v2 Tag"), SONALYNE_TEXT("Tags", "No ID3v2 tags found.")},
    {SONALYNE_TEXT("Tags", "APE Tag"), SONALYNE_TEXT("Tags", "No APE tags found.")},
    {SONALYNE_TEXT("Tags", "Flac Tag Vorbis Comments"),
     SONALYNE_TEXT("Tags", "No Flac tag vorbis comments found.")},
    {SONALYNE_TEXT("Tags", "MP4 Tag"), SONALYNE_TEXT("Tags", "No MP4 tags found.")},
    {SONALYNE_TEXT("Tags", "Ogg Tag"), SONALYNE_TEXT("Tags", "No Ogg tags found.")},
    {SONALYNE_TEXT("Tags", "WMA Tag"), SONALYNE_TEXT("Tags", "No WMA tags found.")},
}};

const TPageTexts& TextsOf(TTagKind kind) {
  return kPageTexts[static_cast<size_t>(kind)];
}

}  // namespace

TMarkedText TagPageCaption(TTagKind kind) {
  return TextsOf(kind).Caption;
}

TMarkedText MissingTagText(TTagKind kind) {
  return TextsOf(kind).Missing;
}

TTagPage MissingTagPage(TTagKind kind) {
  TTagPage page;
  page.Kind = kind;
  page.Caption = TagPageCaption(kind);
  // Present keeps its default false; the notice row has an empty value and IsNotice set.
  page.Rows.push_back({MissingTagText(kind), "", 0, true});
  return page;
}

}  // namespace sonalyne
