/*
 * Parses the body of a FLAC PICTURE block into TFlacTagCoverArtInfo through a bounds-checked
 * reader, so no length field can carry a read past the block.
 */
#include "tags/formats/flac/flac_picture.h"

#include "platform/io/byte_order.h"
#include "platform/text/text_encoding.h"

namespace sonalyne {
namespace {

// Reads from a block without ever passing its end.
class TBlockReader {
 public:
  explicit TBlockReader(std::span<const uint8_t> block) : FBlock(block) {}

  bool Read32(uint32_t& value) {
    // Compares the bytes left with the count rather than adding the count to the position, so a
    // huge count cannot wrap; FPosition never exceeds the block size.
    if (FBlock.size() - FPosition < 4) return false;
    value = LoadBigEndian32(FBlock.data() + FPosition);
    FPosition += 4;
    return true;
  }
  bool Take(uint32_t count, std::span<const uint8_t>& out) {
    if (FBlock.size() - FPosition < count) return false;
    out = FBlock.subspan(FPosition, count);
    FPosition += count;
    return true;
  }

 private:
  std::span<const uint8_t> FBlock;
  size_t FPosition = 0;
};

}  // namespace

bool ParseFlacPicture(std::span<const uint8_t> block, TPictureMimeEncoding mimeEncoding,
                      TFlacTagCoverArtInfo& info) {
  info = {};
  TBlockReader reader(block);
  // Fields fill a local copy and reach info only when every read succeeds, so a failed parse
  // leaves info cleared. Bytes after the picture data are ignored.
  TFlacTagCoverArtInfo parsed;
  uint32_t mimeLength = 0, descriptionLength = 0;
  std::span<const uint8_t> mime, description, picture;
  if (!reader.Read32(parsed.PictureType) || !reader.Read32(mimeLength) || !reader.Take(mimeLength, mime) ||
      !reader.Read32(descriptionLength) || !reader.Take(descriptionLength, description) ||
      !reader.Read32(parsed.Width) || !reader.Read32(parsed.Height) || !reader.Read32(parsed.ColorDepth) ||
      !reader.Read32(parsed.NoOfColors) || !reader.Read32(parsed.SizeOfPictureData) ||
      !reader.Take(parsed.SizeOfPictureData, picture))
    return false;
  parsed.MIMEType = mimeEncoding == TPictureMimeEncoding::Latin1 ? Latin1ToUtf8(mime) : SanitizeUtf8(mime);
  parsed.Description = SanitizeUtf8(description);
  parsed.PictureData = picture.data();
  info = std::move(parsed);
  return true;
}

}  // namespace sonalyne
