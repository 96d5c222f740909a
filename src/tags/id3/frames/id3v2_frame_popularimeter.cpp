/*
 * Reads popularimeter frames: a Latin-1 email, a one-byte rating and a big-endian play counter of
 * any length. FindPopularimeter goes through the "POPM" frames looking for an email that matches
 * exactly.
 */
#include "tags/id3/frames/frame_text_decoding.h"

namespace sonalyne {

bool TID3v2Frames::GetPopularimeter(int32_t frameIndex, std::string& email, uint8_t& rating,
                                    uint32_t& playCounter) const {
  email.clear();
  rating = 0;
  playCounter = 0;
  const TID3v2Frame* frame = FrameAt(frameIndex);
  if (!frame || frame->Body().empty()) return false;
  TFrameBodyReader reader(frame->Body());
  email = Latin1ToUtf8(reader.ReadTerminatedBytes());
  // A missing rating fails; a missing counter is allowed and leaves 0.
  if (!reader.ReadByte(rating)) return false;
  // Counters longer than four bytes keep their last four.
  for (uint8_t b : reader.Rest())
    playCounter = playCounter << 8 | b;
  return true;
}

int32_t TID3v2Frames::FindPopularimeter(std::string_view email, uint8_t& rating,
                                        uint32_t& playCounter) const {
  rating = 0;
  playCounter = 0;
  for (int32_t i = 0; i < GetFrameCount(); ++i) {
    if (!IsSameFrameID(Frames[static_cast<size_t>(i)]->ID, "POPM")) continue;
    std::string candidate;
    GetPopularimeter(i, candidate, rating, playCounter);
    // The email is compared byte for byte, so case matters.
    if (candidate == email) return i;
    // A frame that does not match resets the outputs, so a miss ends with 0 and 0.
    rating = 0;
    playCounter = 0;
  }
  return -1;
}

}  // namespace sonalyne
