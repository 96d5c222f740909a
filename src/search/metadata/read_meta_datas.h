#pragma once

#include "search/model/search_records.h"

namespace sonalyne {

// The load worker's tag step: fills Artist and Title from every tag kind the
// file may carry. The readers run in a fixed order (ID3v1, ID3v2, APEv2, FLAC,
// MP4, Ogg, WMA); ID3v1 sets both values even when empty, each later reader
// overrides a value only with a non-empty one. Never throws; a reader that
// fails leaves what the earlier ones found.
void ReadMetaDatas(TMetaDatas& metaDatas);

}  // namespace sonalyne
