/*
 * Sends a bit-rate read to the parser of the file's extension group and keeps only a positive
 * result. Each From helper turns one parser's record into a TStatedBitRate. The MPEG and WMA
 * helpers take what an earlier tag scan loaded instead of reading the stream again, while the
 * Wave, AAC and AC-3 helpers always read it.
 */
#include "audioinfo/format/stated_bit_rate.h"

#include "audioinfo/aac/aac_info.h"
#include "audioinfo/ac3/ac3_info.h"
#include "audioinfo/format/wave_format.h"
#include "audioinfo/format/wma_info.h"
#include "audioinfo/mpeg/mpeg_information.h"

namespace sonalyne {
namespace {

TStatedBitRate FromMPEG(TStream& file, const TAudioTagScan* scan) {
  // With a scan, the search starts after the ID3v2 tag the scan loaded, or at 0 when it loaded
  // none; without a scan, the tag is loaded from the stream here.
  const int64_t start =
      scan != nullptr ? (scan->ID3v2Loaded ? scan->ID3v2Size : 0) : QuickMPEGSearchStart(file);
  const TMPEGInformation information = ReadMPEGInformationFrom(file, start);
  if (!information.Valid || information.IsVBR) return {};
  return {information.Header.MPGrate, false};
}

TStatedBitRate FromWave(TStream& file) {
  // Bytes per second to kbit/s.
  return {ReadWaveFormat(file).AvgBytesPerSec / 125, false};
}

TStatedBitRate FromAAC(TStream& file) {
  const TAACInfo info = ReadAACInfo(file);
  if (!info.Valid) return {};
  // The AAC parser's own VBR flag marks the rate as approximate, which later gives the "~" prefix.
  return {info.BitRate, info.VBR};
}

TStatedBitRate FromAC3(TStream& file) {
  const TAC3Info info = ReadAC3Info(file);
  if (!info.Valid) return {};
  return {info.Bitrate, false};
}

TStatedBitRate FromWMA(TStream& file, const TAudioTagScan* scan) {
  const TWMAInfo info = scan != nullptr ? scan->WMA : ReadWMAInfo(file);
  if (!info.Valid) return {};
  return {info.BitRate, false};
}

}  // namespace

TStatedBitRate StatedBitRate(TStream& file, TBitRateSource source, const TAudioTagScan* scan) noexcept {
  try {
    TStatedBitRate stated;
    switch (source) {
      case TBitRateSource::MPEG:
        stated = FromMPEG(file, scan);
        break;
      case TBitRateSource::Wave:
        stated = FromWave(file);
        break;
      case TBitRateSource::AAC:
        stated = FromAAC(file);
        break;
      case TBitRateSource::AC3:
        stated = FromAC3(file);
        break;
      case TBitRateSource::WMA:
        stated = FromWMA(file, scan);
        break;
      // There is no parser for this source, so the zero record leaves the rate to the estimate.
      case TBitRateSource::Estimate:
        break;
    }
    // A negative rate from a damaged header is no rate at all.
    return stated.Kbps > 0 ? stated : TStatedBitRate();
  } catch (...) {
    return {};
  }
}

}  // namespace sonalyne
