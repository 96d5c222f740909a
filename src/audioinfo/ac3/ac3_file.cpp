#include "audioinfo/ac3/ac3_file.h"

#include <array>

#include "audioinfo/ac3/ac3_tables.h"
#include "platform/io/file_stream.h"

namespace sonalyne {

namespace {

// Sync word, CRC, rate codes, stream id and mode byte, and the coding-mode byte.
constexpr size_t kHeaderBytes = 7;
constexpr uint32_t kBitsPerSample = 16;

}  // namespace

bool TAC3::ReadFromFile(const std::filesystem::path& fileName) {
  *this = TAC3();
  try {
    const auto stream = TFileStream::Open(fileName);
    return stream && ReadFromStream(*stream);
  } catch (...) {
    *this = TAC3();
    return false;
  }
}

bool TAC3::ReadFromStream(TStream& stream) {
  *this = TAC3();
  if (Load(stream)) return true;
  *this = TAC3();
  return false;
}

bool TAC3::Load(TStream& stream) {
  std::array<uint8_t, kHeaderBytes> header{};
  if (!stream.SetPosition(0) || !stream.ReadExact(header.data(), header.size())) return false;
  if (header[0] != 0x0B || header[1] != 0x77) return false;
  const uint16_t bitrate = AC3BitRate((header[4] & 0x3Fu) / 2);
  // An undefined frame-size code has no bit rate to measure the file by.
  if (bitrate == 0) return false;
  const int64_t size = stream.GetSize();
  if (size < 0) return false;

  FSampleRate = AC3SampleRate(header[4] >> 6);
  FBitrate = bitrate;
  FChannels = AC3Channels(header[6] >> 5);
  FFileSize = size;
  FValid = true;
  FBits = kBitsPerSample;
  FDuration = static_cast<double>(FFileSize) * 8 / 1000 / FBitrate;
  return true;
}

double TAC3::Ratio() const {
  if (!FValid) return 0;
  const double pcmBytes = FDuration * FSampleRate * FChannels * FBits / 8 + 44;
  return static_cast<double>(FFileSize) / pcmBytes * 100;
}

}  // namespace sonalyne
