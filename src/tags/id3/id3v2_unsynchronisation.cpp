#include "tags/id3/id3v2_unsynchronisation.h"

#include "tags/id3/id3v2_chapter_frames.h"
#include "tags/id3/id3v2_tag.h"

namespace sonalyne {
namespace {

// Version 2.4 marks each frame; earlier versions mark the whole tag, which
// every frame inherited when it was read. Embedded frames of chapters were
// read from still unsynchronised bodies, so they are undone as well.
void RemoveFromList(TID3v2Frames& frames) {
  for (auto& frame : frames.Frames) {
    if (frame->Unsynchronised) frame->RemoveUnsynchronisation();
    if (auto* chapter = dynamic_cast<TID3v2FrameWithSubFrames*>(frame.get()))
      RemoveFromList(chapter->SubFrames);
  }
}

}  // namespace

std::vector<uint8_t> RemoveUnsynchronisationFrom(std::span<const uint8_t> bytes) {
  std::vector<uint8_t> out;
  out.reserve(bytes.size());
  uint8_t previous = 0;
  for (uint8_t b : bytes) {
    if (!(previous == 0xFF && b == 0x00)) out.push_back(b);
    previous = b;
  }
  return out;
}

bool TID3v2Frame::RemoveUnsynchronisation() {
  Stream = TMemoryStream(RemoveUnsynchronisationFrom(Body()));
  FWasUnsynchronised = Unsynchronised;
  Unsynchronised = false;
  return true;
}

bool TID3v2Tag::RemoveUnsynchronisationOnAllFrames() {
  RemoveFromList(*this);
  return true;
}

}  // namespace sonalyne
