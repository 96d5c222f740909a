/*
 * Turns an attribute's raw value bytes into text, an integer or a GUID, chosen by its Format.
 * GetAsText falls back on the other two readers, so numbers and GUIDs print exactly as those
 * readers decode them.
 */
#include "tags/formats/wma/wma_tag_frame.h"

#include <algorithm>

#include "platform/text/text_encoding.h"

namespace sonalyne {

std::string TWMATagFrame::GetAsText() const {
  AlreadyParsed = true;
  const auto& bytes = Stream.Bytes();
  if (Format == WMT_TYPE_STRING) {
    std::string text = Utf16ToUtf8(bytes, TUtf16Order::LittleEndian);
    std::erase(text, '\0');
    return text;
  }
  if (Format == WMT_TYPE_GUID) return GuidToText(GetAsGUID());
  return std::to_string(GetAsInteger());
}

int64_t TWMATagFrame::GetAsInteger() const {
  size_t width = 0;
  if (Format == WMT_TYPE_DWORD || Format == WMT_TYPE_BOOL) width = 4;
  if (Format == WMT_TYPE_QWORD) width = 8;
  if (Format == WMT_TYPE_WORD) width = 2;
  const auto& bytes = Stream.Bytes();
  uint64_t value = 0;
  // Runs from the last byte of the width down to the first, so the result is little-endian: WORD
  // bytes 34 12 give 0x1234. A width of 0 (STRING, BINARY, GUID, UNKNOWN) yields 0.
  for (size_t i = std::min(width, bytes.size()); i-- > 0;)
    value = value << 8 | bytes[i];
  return static_cast<int64_t>(value);
}

TGuid TWMATagFrame::GetAsGUID() const {
  return GuidFromBytes(Stream.Bytes());
}

}  // namespace sonalyne
