/*
 * Runs the quick MPEG parser. QuickMPEGSearchStart finds where audio may begin after an ID3v2 tag,
 * FindQuickMPEGFrame locates the first accepted frame sync, and that frame's header is decoded and
 * checked for a variable bit rate. The path overload opens a file stream and hands it to the
 * stream overload.
 */
#include "audioinfo/mpeg/mpeg_information.h"

#include "audioinfo/mpeg/quick_frame_search.h"
#include "audioinfo/mpeg/quick_vbr_detection.h"
#include "platform/io/file_stream.h"
#include "tags/id3/id3v2_tag.h"

namespace sonalyne {

TMPEGInformation ReadMPEGInformation(const std::filesystem::path& fileName) noexcept {
  try {
    const auto file = TFileStream::Open(fileName);
    if (!file) return {};
    return ReadMPEGInformation(*file);
  } catch (...) {
    return {};
  }
}

TMPEGInformation ReadMPEGInformation(TStream& stream) noexcept {
  return ReadMPEGInformationFrom(stream, QuickMPEGSearchStart(stream));
}

TMPEGInformation ReadMPEGInformationFrom(TStream& stream, int64_t searchStart) noexcept {
  TMPEGInformation information;
  try {
    const int64_t position = FindQuickMPEGFrame(stream, searchStart);
    // A negative position from the search means no frame was found, and Header and IsVBR stay
    // zero.
    information.Valid = position >= 0;
    if (!information.Valid) return information;
    information.Header = DecodeMP3StreamHeader(ReadQuickMPEGHeader(stream, position), position);
    information.IsVBR = IsQuickMPEGVariableBitRate(stream, position);
  } catch (...) {
    // What was found before the failure stands.
  }
  return information;
}

int64_t QuickMPEGSearchStart(TStream& stream) noexcept {
  try {
    if (!stream.SetPosition(0)) return 0;
    TID3v2Tag tag;
    // Only a successful ID3v2 load moves the start; any other result searches from byte 0.
    return tag.LoadFromStream(stream, true) == kID3v2Ok ? tag.Size : 0;
  } catch (...) {
    return 0;
  }
}

}  // namespace sonalyne
