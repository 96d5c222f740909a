#pragma once

#include <cstdint>

#include "search/tag_pages/cover_picture.h"

namespace sonalyne {

class TID3v2Tag;
class TAPEv2Tag;
class TFlacTag;
class TMP4Tag;
class TOpusTag;
class TWMATag;

// The picture loaders of the tag kinds that carry pictures. Each looks for the
// index-th picture (1-based) of its tag by its kind's rule; when it finds one
// it fills picture and returns true, else it leaves picture alone.
bool LoadID3v2Picture(const TID3v2Tag& tag, int32_t imageIndex, TCoverPicture& picture);
bool LoadAPEv2Picture(const TAPEv2Tag& tag, int32_t index, TCoverPicture& picture);
bool LoadFlacTagPicture(const TFlacTag& tag, int32_t index, TCoverPicture& picture);
bool LoadMP4TagPicture(const TMP4Tag& tag, uint32_t index, TCoverPicture& picture);
bool LoadOggTagPicture(const TOpusTag& tag, int32_t index, TCoverPicture& picture);
bool LoadWMATagPicture(const TWMATag& tag, int32_t index, TCoverPicture& picture);

}  // namespace sonalyne
