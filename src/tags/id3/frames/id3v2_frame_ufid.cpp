/*
 * Reads unique file identifier frames: a Latin-1 owner string ended by a zero, then the identifier
 * as raw bytes up to the end of the body. GetUFID turns those bytes into text, and the overloads
 * that take a frame ID resolve it with IndexOf.
 */
#include "tags/id3/frames/frame_text_decoding.h"

namespace sonalyne {

std::vector<uint8_t> TID3v2Frames::GetUFIDBytes(int32_t frameIndex, std::string& ownerIdentifier) const {
  ownerIdentifier.clear();
  const TID3v2Frame* frame = FrameAt(frameIndex);
  if (!frame || frame->Body().empty()) return {};
  TFrameBodyReader reader(frame->Body());
  ownerIdentifier = Latin1ToUtf8(reader.ReadTerminatedBytes());
  const auto identifier = reader.Rest();
  // Without a zero byte the owner takes the whole body, and the identifier is empty.
  return {identifier.begin(), identifier.end()};
}

std::vector<uint8_t> TID3v2Frames::GetUFIDBytes(std::string_view frameID,
                                                std::string& ownerIdentifier) const {
  return GetUFIDBytes(IndexOf(frameID), ownerIdentifier);
}

std::string TID3v2Frames::GetUFID(int32_t frameIndex, std::string& ownerIdentifier) const {
  std::vector<uint8_t> identifier = GetUFIDBytes(frameIndex, ownerIdentifier);
  // Every zero byte is removed before Latin-1 decoding, not only a trailing one.
  std::erase(identifier, 0);
  return Latin1ToUtf8(identifier);
}

std::string TID3v2Frames::GetUFID(std::string_view frameID, std::string& ownerIdentifier) const {
  return GetUFID(IndexOf(frameID), ownerIdentifier);
}

}  // namespace sonalyne
