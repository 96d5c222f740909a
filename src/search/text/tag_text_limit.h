#pragma once

#include <cstddef>
#include <string>

namespace sonalyne {

// The longest tag text a search keeps for the result list, the cache and the
// comparison by tags. No real artist, title or album comes near it; a longer
// one is a text inflated on purpose, which would otherwise be held, stored and
// printed once for every copy of the file.
inline constexpr size_t kMaxKeptTagTextBytes = 4096;

// Cuts text to at most kMaxKeptTagTextBytes, never inside a UTF-8 sequence.
void CutTagText(std::string& text);

}  // namespace sonalyne
