/*
 * Reads a raw AAC file's attributes. It takes the size of a leading ID3v2 tag, looks at the bytes
 * right after it for "ADIF" or the ADTS sync, and hands over to ReadADIF or ReadADTS, which fill
 * the fields. Both public reads reset the object first and again on failure, so a failed read
 * leaves only defaults. Duration and Ratio are worked out later from the stored sizes, bit rate
 * and frame count.
 */
#include "audioinfo/aac/aac_file.h"

#include <array>

#include "audioinfo/aac/aac_bit_reader.h"
#include "platform/io/byte_order.h"
#include "platform/io/file_stream.h"

namespace sonalyne {

namespace {

// The synchsafe size of a leading ID3v2 tag plus its 10-byte header; 0 when
// there is no tag or the size runs past the end of the file.
int32_t LeadingID3v2Size(const std::array<uint8_t, 10>& header, int64_t fileSize) {
  if (header[0] != 'I' || header[1] != 'D' || header[2] != '3') return 0;
  // Bytes 6 to 9 hold the synchsafe body size, and the 10 header bytes are added to it.
  const auto size = static_cast<int32_t>(LoadSynchsafe32(header.data() + 6) + 10);
  return size > fileSize ? 0 : size;
}

}  // namespace

bool TAACfile::ReadFromFile(const std::filesystem::path& fileName) {
  *this = TAACfile();
  try {
    const auto stream = TFileStream::Open(fileName);
    return stream && ReadFromStream(*stream);
  } catch (...) {
    *this = TAACfile();
    return false;
  }
}

bool TAACfile::ReadFromStream(TStream& stream) {
  *this = TAACfile();
  if (Load(stream)) return true;
  *this = TAACfile();
  return false;
}

bool TAACfile::Load(TStream& stream) {
  const int64_t size = stream.GetSize();
  std::array<uint8_t, 10> id3Header{};
  // A negative size means the stream cannot report its size, and that counts as a read failure.
  if (size < 0 || !LoadHeaderBytes(stream, size, 0, id3Header)) return false;
  FID3v2Size = LeadingID3v2Size(id3Header, size);
  // FFileSize is set only after the ID3v2 size, and ReadADIF and ReadADTS rely on both.
  FFileSize = size;

  std::array<uint8_t, 8> start{};
  if (!LoadHeaderBytes(stream, size, FID3v2Size, start)) return false;
  if (start[0] == 'A' && start[1] == 'D' && start[2] == 'I' && start[3] == 'F') {
    FHeaderTypeID = kAACHeaderADIF;
    return ReadADIF(stream);
  }
  // 0xFF followed by a high nibble of 0xF is the 12-bit ADTS sync word.
  if (start[0] == 0xFF && (start[1] & 0xF0) == 0xF0) {
    FHeaderTypeID = kAACHeaderADTS;
    return ReadADTS(stream);
  }
  // With neither header this is still a successful read, but the header type stays unknown, so
  // Valid is false.
  return true;
}

bool TAACfile::Valid() const {
  return FHeaderTypeID != kAACHeaderUnknown && FChannels > 0 && FSampleRate > 0 && FBitRate > 0;
}

double TAACfile::Duration() const {
  if (FBitRate <= 0) return 0;
  // For example, 1,000,000 bytes after the tag at 128000 bit/s give 8,000,000 / 128000 = 62.5 s.
  return static_cast<double>(FFileSize - FID3v2Size) * 8 / FBitRate;
}

double TAACfile::Ratio() const {
  if (!Valid()) return 0;
  // Each frame counts as 1024 samples per channel at 16 bits, plus 44 bytes.
  const double pcmBytes = static_cast<double>(FTotalFrames) * 1024 * FChannels * 16 / 8 + 44;
  return static_cast<double>(FFileSize) / pcmBytes * 100;
}

}  // namespace sonalyne
