/*
 * Decodes a four-byte MPEG audio frame header into a TMPEGHeader record, one field per bit-field
 * decoder of the shared tables, so it agrees with every other parser that reads the same header.
 */
#include "tags/mpeg/mpeg_header.h"

namespace sonalyne {

TMPEGHeader DecodeMPEGHeader(uint32_t header) {
  TMPEGHeader result;
  result.Header = header;
  result.Version = MPEGVersionOf(header);
  result.Layer = MPEGLayerOf(header);
  result.CRC = MPEGHasCRC(header);
  result.BitRate = MPEGBitRate(result.Version, result.Layer, MPEGBitRateIndex(header));
  result.SampleRate = MPEGSampleRate(result.Version, MPEGSampleRateIndex(header));
  result.Padding = MPEGPadding(header);
  result._Private = MPEGPrivate(header);
  result.ChannelMode = MPEGChannelModeOf(header);
  result.ModeExtension = MPEGModeExtensionOf(header);
  result.Copyrighted = MPEGCopyrighted(header);
  result.Original = MPEGOriginal(header);
  result.Emphasis = MPEGEmphasisOf(header);
  result.FrameSize = MPEGDetectionFrameSize(header);
  return result;
}

// The length is at most a few thousand bytes for any table entry, so narrowing it to int32_t
// cannot change it.
int32_t MPEGDetectionFrameSize(uint32_t header) {
  return static_cast<int32_t>(MPEGFrameLength(header));
}

}  // namespace sonalyne
