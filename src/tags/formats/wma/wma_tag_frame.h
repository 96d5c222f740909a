#pragma once

#include <cstdint>
#include <string>

#include "platform/io/memory_stream.h"
#include "tags/formats/guid.h"
#include "tags/formats/wma/wmt_attr_datatype.h"

namespace sonalyne {

class TWMATag;

// One file-level attribute: name, type and value bytes as delivered.
class TWMATagFrame {
 public:
  TWMATagFrame(const TWMATag* parent, int index) : Parent(parent), FIndex(index) {}

  // Strings without their zero characters (an odd last byte is dropped),
  // GUIDs in braces, other types as the decimal text of GetAsInteger.
  std::string GetAsText() const;
  // DWORD and BOOL 4 bytes, QWORD 8, WORD 2, little-endian and zero-extended;
  // a value shorter than its type reads only the bytes it has. 0 for others.
  int64_t GetAsInteger() const;
  TGuid GetAsGUID() const;
  bool IsCoverArt() const { return Name == "WM/Picture"; }
  int Index() const { return FIndex; }

  std::string Name;
  WMT_ATTR_DATATYPE Format = WMT_TYPE_UNKNOWN;
  TMemoryStream Stream;
  const TWMATag* Parent;
  mutable bool AlreadyParsed = false;

 private:
  int FIndex;
};

}  // namespace sonalyne
