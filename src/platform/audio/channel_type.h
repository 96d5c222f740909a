#pragma once

#include <cstdint>
#include <string_view>

namespace sonalyne {

// Channel type codes: which format a decoding stream holds. The numbers are
// part of the program's behaviour (format names, the WMA special case of the
// fingerprint decoder), so they are fixed here once.
inline constexpr uint32_t kCTypeUnknown = 0;  // any format without a code of its own
inline constexpr uint32_t kCTypeStreamOgg = 0x10002;
inline constexpr uint32_t kCTypeStreamMp1 = 0x10003;
inline constexpr uint32_t kCTypeStreamMp2 = 0x10004;
inline constexpr uint32_t kCTypeStreamMp3 = 0x10005;
inline constexpr uint32_t kCTypeStreamAiff = 0x10006;
inline constexpr uint32_t kCTypeStreamWma = 0x10300;
inline constexpr uint32_t kCTypeStreamWmaMp3 = 0x10301;
inline constexpr uint32_t kCTypeStreamWavPack = 0x10500;
inline constexpr uint32_t kCTypeStreamApe = 0x10700;
inline constexpr uint32_t kCTypeStreamFlac = 0x10900;
inline constexpr uint32_t kCTypeStreamFlacOgg = 0x10901;
inline constexpr uint32_t kCTypeStreamMpc = 0x10A00;
inline constexpr uint32_t kCTypeStreamAac = 0x10B00;
inline constexpr uint32_t kCTypeStreamMp4 = 0x10B01;
inline constexpr uint32_t kCTypeStreamSpeex = 0x10C00;
inline constexpr uint32_t kCTypeStreamAlac = 0x10E00;
inline constexpr uint32_t kCTypeStreamTta = 0x10F00;
inline constexpr uint32_t kCTypeStreamAc3 = 0x11000;
inline constexpr uint32_t kCTypeStreamOpus = 0x11200;
inline constexpr uint32_t kCTypeStreamAdx = 0x1F000;
inline constexpr uint32_t kCTypeStreamAix = 0x1F001;
inline constexpr uint32_t kCTypeStreamWavPcm = 0x50001;
inline constexpr uint32_t kCTypeStreamWavFloat = 0x50003;

// Codes of formats this adapter never decodes (tracker modules, OptimFROG);
// they are named so that code-to-name tables can use one set of names.
inline constexpr uint32_t kCTypeMusicMo3 = 0x00100;
inline constexpr uint32_t kCTypeStreamOptimFrog = 0x10600;
inline constexpr uint32_t kCTypeMusicMod = 0x20000;
inline constexpr uint32_t kCTypeMusicMtm = 0x20001;
inline constexpr uint32_t kCTypeMusicS3m = 0x20002;
inline constexpr uint32_t kCTypeMusicXm = 0x20003;
inline constexpr uint32_t kCTypeMusicIt = 0x20004;

// The channel type of an audio stream, from the decoder's codec name and the
// container's format name as FFmpeg spells them ("mp3", "pcm_s16le"; "ogg",
// "mov,mp4,m4a,3gp,3g2,mj2"). kCTypeUnknown when the pair has no code.
uint32_t ChannelTypeFor(std::string_view codecName, std::string_view containerName);

// True when the linked FFmpeg has a decoder for the format behind a channel
// type code (false for kCTypeUnknown and for codes of formats never decoded).
bool DecoderAvailable(uint32_t channelType);

}  // namespace sonalyne
