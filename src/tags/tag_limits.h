#pragma once

#include <cstdint>

namespace sonalyne {

// The most items (frames, comments, atoms, attributes) a tag reader keeps of
// one list. Real tags hold dozens; a tag of hundreds of thousands of tiny
// items is built to make a reader hold an object for each, many times the
// tag's own size. Items past this many are read over and counted, not kept.
inline constexpr int64_t kMaxTagItems = 10000;

// The most bytes of values (pictures, binary blocks) a tag reader keeps. A
// cover scan is a few megabytes; a sparse file can claim terabytes of them.
// Values past this many are read over and left empty.
inline constexpr int64_t kMaxKeptTagBytes = int64_t{64} << 20;

}  // namespace sonalyne
