#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sonalyne {

// A listed file whose sound the search could not read in full, with why: it
// is missing from the comparison by fingerprint (or compared only up to
// where decoding broke off), so front ends list it instead of leaving it out
// in silence.
struct TFailedFile {
  std::filesystem::path FileName;
  std::string Reason;  // e.g. "cannot open (Permission denied)", "decoder error at 01:23"

  bool operator==(const TFailedFile&) const = default;
};

using TFailedFiles = std::vector<TFailedFile>;

// "1 file could not be compared", "12 files could not be compared".
inline std::string FailedFilesText(size_t count) {
  return count == 1 ? std::string("1 file could not be compared")
                    : std::to_string(count) + " files could not be compared";
}

}  // namespace sonalyne
