#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/io/memory_stream.h"

namespace sonalyne {

class TAPEv2Tag;

enum TAPEv2FrameFormat { ffUnknown, ffText, ffBinary };
enum TAPEv2PictureFormat { pfUnknown = 0, pfJPEG = 1, pfPNG = 2, pfBMP = 3, pfGIF = 4 };

// One item: its key as read (case kept) and its raw value.
class TAPEv2Frame {
 public:
  TAPEv2Frame(const TAPEv2Tag* parent, int index) : Parent(parent), FIndex(index) {}

  // Binary: "BINARY " and the size; text: UTF-8 (Windows-1252 when that
  // fails) without trailing blanks, line breaks and zero characters.
  std::string GetAsText() const;
  // Binary and named "Cover Art (Front)" (ignoring case) or holding an image
  // signature after its description.
  bool IsCoverArt() const;
  int Index() const { return FIndex; }

  std::string Name;
  TAPEv2FrameFormat Format = ffUnknown;
  TMemoryStream Stream;
  const TAPEv2Tag* Parent;
  mutable bool AlreadyParsed = false;

 private:
  int FIndex;
};

// Text of key or value bytes: UTF-8 when they are valid UTF-8 and not empty,
// otherwise Windows-1252.
std::string ApeBytesToText(std::span<const uint8_t> bytes);

// The position of the first image signature at or after from, or npos; the
// format found goes to format.
size_t FindPictureSignature(std::span<const uint8_t> value, size_t from, TAPEv2PictureFormat& format);

}  // namespace sonalyne
