#pragma once

#include <cstdint>

namespace sonalyne {

// The attribute types of the Windows Media attribute interface, with the value
// layout each has (numbers little-endian): DWORD 4 bytes, STRING UTF-16LE with a
// final zero character, BINARY bytes, BOOL 4 bytes, QWORD 8 bytes, WORD 2
// bytes, GUID 16 bytes.
enum WMT_ATTR_DATATYPE : uint32_t {
  WMT_TYPE_DWORD = 0,
  WMT_TYPE_STRING = 1,
  WMT_TYPE_BINARY = 2,
  WMT_TYPE_BOOL = 3,
  WMT_TYPE_QWORD = 4,
  WMT_TYPE_WORD = 5,
  WMT_TYPE_GUID = 6,
  WMT_TYPE_UNKNOWN = 7,
};

}  // namespace sonalyne
