#pragma once

#include <vector>

#include "search/tag_pages/tag_page.h"

namespace sonalyne {

class TID3v1Tag;
class TID3v2Tag;
class TAPEv2Tag;
class TFlacTag;
class TMP4Tag;
class TOpusTag;
class TWMATag;

// The rows of one loaded tag, in the order its page lists them. The family
// fillers (FLAC, MP4, Ogg, WMA) give their notice row for a tag without
// elements; the ID3v1, ID3v2 and APEv2 fillers then give no rows.
std::vector<TTagRow> FillID3v1TagList(const TID3v1Tag& tag);
std::vector<TTagRow> FillID3v2TagList(const TID3v2Tag& tag);
std::vector<TTagRow> FillAPEv2TagList(const TAPEv2Tag& tag);
std::vector<TTagRow> FillFlacTagList(const TFlacTag& tag);
std::vector<TTagRow> FillMP4TagList(const TMP4Tag& tag);
std::vector<TTagRow> FillOggTagList(const TOpusTag& tag);
std::vector<TTagRow> FillWMATagList(const TWMATag& tag);

}  // namespace sonalyne
