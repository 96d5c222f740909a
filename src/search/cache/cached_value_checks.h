#pragma once

#include "search/cache/cached_file.h"

namespace sonalyne {

// Whether a row read back from the cache holds values a decoding can have
// given: finite, non-negative playtimes, sane sample rates and channel
// counts, as many peaks as frames (counted in the row when the fingerprints
// are left there) and no more than the playtime holds at the
// FFT size (the playtime without its silence when `trimmed`), an acoustic
// fingerprint no longer than the playtime allows, and tag texts no longer
// than a search keeps. A row that fails is decoded again, never trusted.
bool CachedValuesPlausible(const TCachedFile& cached, bool trimmed);

}  // namespace sonalyne
