#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/memory_stream.h"
#include "platform/io/stream.h"

namespace sonalyne {

class TMP4Tag;
class TMP4Xtra;

// One typed value of an Xtra entry.
class TMP4XtraProperty {
 public:
  explicit TMP4XtraProperty(const TMP4Xtra* parent) : Parent(parent) {}

  // Type 8: UTF-16LE text; 19: a little-endian number of 1, 2, 4 or 8 bytes;
  // 21: a FILETIME as local date and time; 72: a GUID; others: the size.
  std::string GetAsText() const;

  uint16_t PropType = 0;
  TMemoryStream Data;
  const TMP4Xtra* Parent;
  mutable bool AlreadyParsed = false;
};

// One named entry of the Xtra atom.
class TMP4Xtra {
 public:
  explicit TMP4Xtra(const TMP4Tag* parent) : Parent(parent) {}
  TMP4Xtra(const TMP4Xtra&) = delete;
  TMP4Xtra& operator=(const TMP4Xtra&) = delete;

  // The text of its only property, or of all joined with ";".
  std::string GetAsText() const;

  std::string Name;
  std::vector<std::unique_ptr<TMP4XtraProperty>> Properties;
  const TMP4Tag* Parent;
  mutable bool AlreadyParsed = false;
};

// Reads the Xtra body of bodySize bytes at the stream position, appending its
// entries. False when a size or count does not fit the body (entries read
// before stay).
bool ReadXtraBody(TStream& stream, int64_t bodySize, const TMP4Tag* parent,
                  std::vector<std::unique_ptr<TMP4Xtra>>& xtras);

}  // namespace sonalyne
