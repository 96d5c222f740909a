/*
 * Reads user-defined URL frames: an encoding byte, a description in that encoding, then the URL.
 * The URL is always Latin-1, up to a zero or the end of the body. The description search returns
 * the first "WXXX" frame whose description matches exactly; case matters here, unlike in the
 * comment and "TXXX" searches.
 */
#include "tags/id3/frames/frame_text_decoding.h"

namespace sonalyne {

std::string TID3v2Frames::GetUnicodeUserDefinedURLLink(int32_t frameIndex, std::string& description) const {
  description.clear();
  const TID3v2Frame* frame = FrameAt(frameIndex);
  if (!frame || frame->Body().empty()) return {};
  TFrameBodyReader reader(frame->Body());
  const TID3v2TextEncoding encoding = reader.ReadEncoding();
  TUtf16Order order = TUtf16Order::LittleEndian;
  description = reader.ReadString(encoding, order, TextDecodingOf(*Root));
  // After a UTF-16 description the reader is already past its two-byte terminator, so the URL
  // bytes follow directly.
  return Latin1ToUtf8(reader.ReadTerminatedBytes());
}

std::string TID3v2Frames::GetUnicodeUserDefinedURLLink(std::string_view frameID,
                                                       std::string& description) const {
  return GetUnicodeUserDefinedURLLink(IndexOf(frameID), description);
}

int32_t TID3v2Frames::FindUnicodeUserDefinedURLLinkByDescription(std::string_view description,
                                                                 std::string& url) const {
  url.clear();
  for (int32_t i = 0; i < GetFrameCount(); ++i) {
    if (!IsSameFrameID(Frames[static_cast<size_t>(i)]->ID, "WXXX")) continue;
    std::string candidate;
    std::string link = GetUnicodeUserDefinedURLLink(i, candidate);
    if (candidate == description) {
      url = std::move(link);
      return i;
    }
  }
  return -1;
}

}  // namespace sonalyne
