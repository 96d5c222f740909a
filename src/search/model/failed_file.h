#pragma once

#include <filesystem>
#include <vector>

#include "search/text/text.h"

namespace sonalyne {

// A listed file whose sound the search could not read in full, with why: it
// is missing from the comparison by fingerprint (or compared only up to
// where decoding broke off), so front ends list it instead of leaving it out
// in silence.
struct TFailedFile {
  std::filesystem::path FileName;
  TText Reason;  // e.g. "cannot open (Permission denied)", "decoder error at 01:23"

  bool operator==(const TFailedFile&) const = default;
};

using TFailedFiles = std::vector<TFailedFile>;

// "1 file could not be compared", "12 files could not be compared".
inline TText FailedFilesText(size_t count) {
  return TText::Counted(SONALYNE_TEXT("FailedFiles", "1 file could not be compared"),
                        SONALYNE_PLURAL("FailedFiles", "%n files could not be compared"),
                        static_cast<int64_t>(count));
}

}  // namespace sonalyne
