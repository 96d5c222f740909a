/*
 * Works out play time and bit rate for a loaded Ogg stream. The sample count is the granule
 * position of the last "OggS" found scanning backward within a window at the end of the file.
 * Vorbis divides it by its sample rate and Opus by 48000; a Vorbis stream without it falls back to
 * its nominal bit rate. Bit rate is bytes / play time / 125, which turns bytes per second into
 * kbit/s. Those bytes are either the summed page data from TagEndPos (deep scan) or the file size
 * minus TagEndPos.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "platform/io/byte_order.h"
#include "tags/formats/bit_rate.h"
#include "tags/formats/ogg/ogg_page_reader.h"
#include "tags/formats/ogg/opus_tag.h"

namespace sonalyne {
namespace {

// How far before the end the last page header is looked for.
constexpr int64_t kLastPageSearch = 40961;
constexpr int64_t kOpusGranuleRate = 48000;

// The granule position of the last page header found near the end, or 0.
int64_t LastGranulePosition(TStream& stream, int64_t size) {
  // The window reaches 40960 bytes before the last possible signature start, size − 4, and is
  // clamped at 0 for small files.
  const int64_t windowStart = std::max<int64_t>(size - 4 - (kLastPageSearch - 1), 0);
  std::vector<uint8_t> tail;
  if (!stream.SetPosition(windowStart) || !stream.ReadBytes(size - windowStart, tail)) return 0;
  for (int64_t p = size - 4; p >= windowStart; --p) {
    const uint8_t* at = tail.data() + (p - windowStart);
    if (at[0] != 'O' || at[1] != 'g' || at[2] != 'g' || at[3] != 'S') continue;
    std::array<uint8_t, 8> granule{};
    // The granule sits 6 bytes into the header; any bytes past the end of the file count as zero.
    const int64_t available = std::min<int64_t>(8, std::max<int64_t>(size - (p + 6), 0));
    std::copy_n(tail.begin() + (p - windowStart) + 6, available, granule.begin());
    return static_cast<int64_t>(LoadLittleEndian64(granule.data()));
  }
  return 0;
}

// The data sizes of every page from position on.
int64_t PageDataSum(TStream& stream, int64_t position) {
  stream.SetPosition(position);
  TOGGStream pages(stream);
  TOggHeader header;
  int64_t sum = 0;
  // Stops at the first position not starting with "OggS", including a page cut short at the end.
  while (pages.GetNextPageHeader(header))
    sum += header.DataSize();
  return sum;
}

}  // namespace

void TOpusTag::ComputePlayTime(TStream& stream) {
  const int64_t size = stream.GetSize();
  Info.SampleCount = size >= 4 ? LastGranulePosition(stream, size) : 0;

  const TVorbisHeader& vorbis = Info.VorbisParameters;
  if (Format == ofVorbis && Info.SampleCount > 0) {
    // For example, 441000 samples at 44100 Hz give 10 s.
    Info.PlayTime = vorbis.SampleRate > 0 ? static_cast<double>(Info.SampleCount) / vorbis.SampleRate : 0;
  } else if (Format == ofVorbis && vorbis.BitRateNominal > 0 && vorbis.ChannelMode != 0) {
    // Without a granule position, estimates play time from the file size minus the ID3v2 part, the
    // nominal bit rate and the channel count.
    Info.PlayTime = static_cast<double>(Info.FileSize - Info.ID3v2Size) / vorbis.BitRateNominal /
                    vorbis.ChannelMode / 125 * 2;
  } else if (Format == ofOpus && Info.SampleCount > 0) {
    Info.PlayTime = static_cast<double>(Info.SampleCount) / kOpusGranuleRate;
  } else {
    Info.PlayTime = 0;
  }

  // A nominal bit rate in bits/s is shown in kbit/s, for example 128000 → 128.
  if (Format == ofVorbis && vorbis.BitRateNominal != 0) {
    Info.BitRate = DeepVorbisBitRateScan
                       ? RoundHalfEvenToInt32(static_cast<double>(PageDataSum(stream, Info.TagEndPos)) /
                                              Info.PlayTime / 125)
                       : vorbis.BitRateNominal / 1000;
  } else {
    const double bytes = DeepOpusBitRateScan ? static_cast<double>(PageDataSum(stream, Info.TagEndPos))
                                             : static_cast<double>(Info.FileSize - Info.TagEndPos);
    // For example, 1600000 bytes over 100 s is 16000 bytes/s, and / 125 gives 128 kbit/s.
    Info.BitRate = RoundHalfEvenToInt32(bytes / Info.PlayTime / 125);
  }
}

}  // namespace sonalyne
