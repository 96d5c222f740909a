/*
 * Maps FFmpeg codec and container names to the fixed channel type codes, and checks whether the
 * linked FFmpeg can decode the format behind a code. ChannelTypeFor lets WAV, Wave64, AIFF and ASF
 * containers decide, then goes by codec name, using the container only to split the FLAC, AAC and
 * ADX variants. DecoderAvailable looks each code up in a table of one codec and demuxer per
 * format.
 */
#include "platform/audio/channel_type.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <array>

namespace sonalyne {
namespace {

// FFmpeg names a demuxer by a comma-separated list ("mov,mp4,m4a,3gp,3g2,mj2").
bool NameListHas(std::string_view list, std::string_view name) {
  // Each entry must equal name exactly: in "mov,mp4,m4a", "mp4" matches after "mov," is dropped,
  // but "mp" never does; an empty list matches nothing.
  while (!list.empty()) {
    const size_t comma = list.find(',');
    if (list.substr(0, comma) == name) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

bool IsWavPcm(std::string_view codec) {
  return codec == "pcm_u8" || codec == "pcm_s16le" || codec == "pcm_s24le" || codec == "pcm_s32le" ||
         codec == "pcm_s64le";
}

bool IsWavFloat(std::string_view codec) {
  return codec == "pcm_f32le" || codec == "pcm_f64le";
}

// Sample formats an AIFF or AIFF-C file stores without compression.
bool IsAiffPcm(std::string_view codec) {
  return codec == "pcm_s8" || codec == "pcm_u8" || codec == "pcm_s16be" || codec == "pcm_s16le" ||
         codec == "pcm_s24be" || codec == "pcm_s32be" || codec == "pcm_f32be" || codec == "pcm_f64be";
}

// What DecoderAvailable needs for each code: FFmpeg's codec and demuxer.
struct TDecoderNeed {
  uint32_t ChannelType;
  const char* Codec;
  const char* Container;
};

// One entry per decodable code. Where a code covers several codecs (WMA, MPC, the WAV and AIFF
// codes), only the codec listed here is asked for.
constexpr std::array<TDecoderNeed, 23> kDecoderNeeds = {{
    {kCTypeStreamOgg, "vorbis", "ogg"},
    {kCTypeStreamMp1, "mp1", "mp3"},
    {kCTypeStreamMp2, "mp2", "mp3"},
    {kCTypeStreamMp3, "mp3", "mp3"},
    {kCTypeStreamAiff, "pcm_s16be", "aiff"},
    {kCTypeStreamWma, "wmav2", "asf"},
    {kCTypeStreamWmaMp3, "mp3", "asf"},
    {kCTypeStreamWavPack, "wavpack", "wv"},
    {kCTypeStreamApe, "ape", "ape"},
    {kCTypeStreamFlac, "flac", "flac"},
    {kCTypeStreamFlacOgg, "flac", "ogg"},
    {kCTypeStreamMpc, "musepack7", "mpc"},
    {kCTypeStreamAac, "aac", "aac"},
    {kCTypeStreamMp4, "aac", "mov"},
    {kCTypeStreamSpeex, "speex", "ogg"},
    {kCTypeStreamAlac, "alac", "mov"},
    {kCTypeStreamTta, "tta", "tta"},
    {kCTypeStreamAc3, "ac3", "ac3"},
    {kCTypeStreamOpus, "opus", "ogg"},
    {kCTypeStreamAdx, "adpcm_adx", "adx"},
    {kCTypeStreamAix, "adpcm_adx", "aix"},
    {kCTypeStreamWavPcm, "pcm_s16le", "wav"},
    {kCTypeStreamWavFloat, "pcm_f32le", "wav"},
}};

}  // namespace

uint32_t ChannelTypeFor(std::string_view codec, std::string_view container) {
  // The container decides first where its name is part of the format's name.
  if (NameListHas(container, "wav") || NameListHas(container, "w64")) {
    // A WAV or Wave64 codec outside these lists never reaches the codec checks below, so adpcm_adx
    // in a WAV gives kCTypeUnknown, not kCTypeStreamAdx.
    if (IsWavPcm(codec)) return kCTypeStreamWavPcm;
    if (IsWavFloat(codec)) return kCTypeStreamWavFloat;
    return kCTypeUnknown;
  }
  if (NameListHas(container, "aiff")) return IsAiffPcm(codec) ? kCTypeStreamAiff : kCTypeUnknown;
  // Any codec in ASF other than MP3 counts as WMA, even one the WMA list below does not name.
  if (NameListHas(container, "asf")) return codec == "mp3" ? kCTypeStreamWmaMp3 : kCTypeStreamWma;

  if (codec == "mp1") return kCTypeStreamMp1;
  if (codec == "mp2") return kCTypeStreamMp2;
  if (codec == "mp3") return kCTypeStreamMp3;
  if (codec == "vorbis") return kCTypeStreamOgg;
  // FLAC in Ogg has its own code; every other container gives kCTypeStreamFlac.
  if (codec == "flac") return NameListHas(container, "ogg") ? kCTypeStreamFlacOgg : kCTypeStreamFlac;
  if (codec == "wavpack") return kCTypeStreamWavPack;
  if (codec == "ape") return kCTypeStreamApe;
  if (codec == "musepack7" || codec == "musepack8") return kCTypeStreamMpc;
  // AAC is kCTypeStreamMp4 when the demuxer's name list contains "mov", otherwise kCTypeStreamAac.
  if (codec == "aac" || codec == "aac_latm")
    return NameListHas(container, "mov") ? kCTypeStreamMp4 : kCTypeStreamAac;
  if (codec == "speex") return kCTypeStreamSpeex;
  if (codec == "alac") return kCTypeStreamAlac;
  if (codec == "tta") return kCTypeStreamTta;
  if (codec == "ac3") return kCTypeStreamAc3;
  if (codec == "opus") return kCTypeStreamOpus;
  if (codec == "adpcm_adx") return NameListHas(container, "aix") ? kCTypeStreamAix : kCTypeStreamAdx;
  if (codec == "wmav1" || codec == "wmav2" || codec == "wmapro" || codec == "wmalossless" ||
      codec == "wmavoice")
    return kCTypeStreamWma;
  return kCTypeUnknown;
}

// Only the first entry with the code is checked; it needs the codec's descriptor, a decoder for
// its id and the demuxer.
bool DecoderAvailable(uint32_t channelType) {
  for (const TDecoderNeed& need : kDecoderNeeds) {
    if (need.ChannelType != channelType) continue;
    const AVCodecDescriptor* descriptor = avcodec_descriptor_get_by_name(need.Codec);
    return descriptor && avcodec_find_decoder(descriptor->id) && av_find_input_format(need.Container);
  }
  return false;
}

}  // namespace sonalyne
