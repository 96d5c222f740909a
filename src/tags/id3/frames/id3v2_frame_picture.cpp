/*
 * Copies an attached-picture frame into a caller's stream. The body is read as a Latin-1 MIME
 * type, the picture type byte and a description in the frame's encoding. Every remaining byte is
 * taken as image data. The overload that takes a frame ID resolves the index with IndexOf and
 * forwards.
 */
#include <limits>

#include "tags/id3/frames/frame_text_decoding.h"

namespace sonalyne {

bool TID3v2Frames::GetUnicodeCoverPictureStream(int32_t frameIndex, TStream& pictureStream,
                                                std::string& mimeType, std::string& description,
                                                int32_t& coverType) const {
  mimeType.clear();
  description.clear();
  coverType = 0;
  const TID3v2Frame* frame = FrameAt(frameIndex);
  if (!frame || frame->Body().empty()) return false;
  // The picture is written from position 0, and the stream is rewound afterwards so the caller
  // reads it from the start.
  pictureStream.SetPosition(0);
  TFrameBodyReader reader(frame->Body());
  const TID3v2TextEncoding encoding = reader.ReadEncoding();
  mimeType = Latin1ToUtf8(reader.ReadTerminatedBytes());
  uint8_t type = 0;
  // A body that ends before the type byte fails, with mimeType already set.
  if (!reader.ReadByte(type)) return false;
  coverType = type;
  TUtf16Order order = TUtf16Order::LittleEndian;
  description = reader.ReadString(encoding, order, TextDecodingOf(*Root));
  const auto picture = reader.Rest();
  // Write takes an int32 count, so a larger picture is refused.
  if (picture.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return false;
  const auto count = static_cast<int32_t>(picture.size());
  const bool written = pictureStream.Write(picture.data(), count) == count;
  pictureStream.SetPosition(0);
  return written;
}

bool TID3v2Frames::GetUnicodeCoverPictureStream(std::string_view frameID, TStream& pictureStream,
                                                std::string& mimeType, std::string& description,
                                                int32_t& coverType) const {
  return GetUnicodeCoverPictureStream(IndexOf(frameID), pictureStream, mimeType, description, coverType);
}

}  // namespace sonalyne
