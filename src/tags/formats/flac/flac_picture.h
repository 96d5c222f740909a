#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace sonalyne {

// The fields of a FLAC PICTURE block. PictureData points into the block the
// fields were parsed from and is valid as long as that block lives.
struct TFlacTagCoverArtInfo {
  uint32_t PictureType = 0;
  std::string MIMEType;
  std::string Description;
  uint32_t Width = 0;
  uint32_t Height = 0;
  uint32_t ColorDepth = 0;
  uint32_t NoOfColors = 0;
  const uint8_t* PictureData = nullptr;
  uint32_t SizeOfPictureData = 0;
};

// FLAC files store the MIME type as printable ASCII (each byte one character);
// the Ogg comment form is read as UTF-8.
enum class TPictureMimeEncoding { Latin1, Utf8 };

// Parses a PICTURE block body (numbers 32-bit big-endian). False, with info
// cleared, when a length runs past the end of the block: such a block is not a
// picture.
bool ParseFlacPicture(std::span<const uint8_t> block, TPictureMimeEncoding mimeEncoding,
                      TFlacTagCoverArtInfo& info);

}  // namespace sonalyne
