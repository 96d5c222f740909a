#pragma once

#include <cstdint>
#include <vector>

#include "search/text/text.h"

namespace sonalyne {

// The seven kinds of tag the window shows, each on its own page, in page order.
enum class TTagKind { ID3v1, ID3v2, APEv2, Flac, MP4, Ogg, WMA };

inline constexpr int32_t kTagKindCount = 7;

// One line of a tag page: a field name and its value as the window shows them.
struct TTagRow {
  TText Caption;
  TText Value;
  // Rating and popularity rows: the value in half stars, 1 to 10. Value holds
  // the same as star characters ("★" a whole star, "☆" a half one), so a front
  // end may print the text or draw the stars. 0 on every other row.
  int32_t HalfStars = 0;
  // A text about the page rather than a field ("No ID3v1 tags found."): shown
  // as a caption without value.
  bool IsNotice = false;

  bool operator==(const TTagRow&) const = default;
};

struct TTagPage {
  TTagKind Kind = TTagKind::ID3v1;
  TMarkedText Caption;  // "ID3v1 Tag", "ID3v2 Tag", ...
  // The file has this kind of tag (its reader's loaded test held). When not,
  // Rows is the single missing-tag notice.
  bool Present = false;
  std::vector<TTagRow> Rows;
};

// "ID3v1 Tag", "ID3v2 Tag", "APE Tag", "Flac Tag Vorbis Comments", "MP4 Tag",
// "Ogg Tag", "WMA Tag".
TMarkedText TagPageCaption(TTagKind kind);
// "No ID3v1 tags found." and so on: the page's row when the tag is missing.
TMarkedText MissingTagText(TTagKind kind);

// A page of a kind whose tag is missing: its caption and the notice row.
TTagPage MissingTagPage(TTagKind kind);

}  // namespace sonalyne
