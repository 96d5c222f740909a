/*
 * Tests how TID3v2Tag finds an ID3v2 tag inside RIFF WAVE, RF64, AIFF and AIFC, DSF and DSDIFF
 * files, and how it reads their audio attributes. Small builders assemble each container chunk by
 * chunk with the right byte order and padding, and LoadID3v2 from id3v2_test_load.h runs the
 * reader on the bytes. The tests check which tag chunk names are accepted, and that damaged chunk
 * walks end with no tag. They also check the fields parsed from fmt, COMM, ds64, DSF and DSDIFF
 * chunks, and the SampleCount, PlayTime and BitRate derived from them, including zero or extreme
 * values that must not produce a division by zero or a non-finite result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "id3v2_test_load.h"
#include "tags/id3/containers/aiff_container.h"

namespace sonalyne {
namespace {

using namespace test;

// A version 2.3 tag with one TIT2 frame whose first byte 0 selects the encoding, followed by
// "Inside", which every successful case reads back.
const TBytes kTag = ID3v2Tag(3, ID3v2Frame(3, "TIT2", Concat({{0}, Bytes("Inside")})));

// The size field holds the unpadded body length, and odd bodies get one zero pad byte; RIFF uses
// little-endian sizes, and the IFF and DSDIFF variants below use big-endian 32-bit and 64-bit
// sizes.
TBytes RiffChunk(std::string_view id, const TBytes& body) {
  TBytes chunk = Concat({Bytes(id), LittleEndian32(static_cast<uint32_t>(body.size())), body});
  if (body.size() % 2) chunk.push_back(0);
  return chunk;
}

TBytes IffChunk(std::string_view id, const TBytes& body) {
  TBytes chunk = Concat({Bytes(id), BigEndian32(static_cast<uint32_t>(body.size())), body});
  if (body.size() % 2) chunk.push_back(0);
  return chunk;
}

TBytes DffChunk(std::string_view id, const TBytes& body) {
  TBytes chunk = Concat({Bytes(id), BigEndian64(body.size()), body});
  if (body.size() % 2) chunk.push_back(0);
  return chunk;
}

// 16-bit stereo PCM at 8000 Hz.
TBytes PcmFmt() {
  // The fields are format 1, 2 channels, 8000 Hz, 32000 bytes per second (8000 * 4), block align 4
  // and 16 bits per sample.
  return RiffChunk("fmt ", Concat({LittleEndian16(1), LittleEndian16(2), LittleEndian32(8000),
                                   LittleEndian32(32000), LittleEndian16(4), LittleEndian16(16)}));
}

TBytes Wave(const TBytes& chunks, std::string_view form = "RIFF", std::string_view type = "WAVE") {
  // The form size counts the 4-byte form type plus all chunks.
  return Concat({Bytes(form), LittleEndian32(static_cast<uint32_t>(chunks.size() + 4)), Bytes(type), chunks});
}

// 80-bit extended 8000.0, then the rest of a "COMM" body.
TBytes CommonChunk(uint16_t channels, uint32_t frames, const TBytes& rate, const TBytes& aifc = {}) {
  return IffChunk("COMM", Concat({BigEndian16(channels), BigEndian32(frames), BigEndian16(16), rate, aifc}));
}
const TBytes kRate8000 = {0x40, 0x0B, 0xFA, 0, 0, 0, 0, 0, 0, 0};

TBytes Aiff(const TBytes& chunks, std::string_view type = "AIFF") {
  return Concat({Bytes("FORM"), BigEndian32(static_cast<uint32_t>(chunks.size() + 4)), Bytes(type), chunks});
}

// The "DSD " chunk is 4 + 8 + 8 + 8 = 28 bytes, with a total size of 0 and the metadata pointer.
// The fmt chunk is 52 bytes: version 1, format 0, channel type 2, 2 channels, 2822400 Hz, 1 bit,
// the sample count, block size 4096 and a reserved word. Together they end at offset 80.
TBytes Dsf(uint64_t metadataPointer, uint64_t sampleCount, const TBytes& after) {
  const TBytes dsd =
      Concat({Bytes("DSD "), LittleEndian64(28), LittleEndian64(0), LittleEndian64(metadataPointer)});
  const TBytes fmt = Concat({Bytes("fmt "), LittleEndian64(52), LittleEndian32(1), LittleEndian32(0),
                             LittleEndian32(2), LittleEndian32(2), LittleEndian32(2822400), LittleEndian32(1),
                             LittleEndian64(sampleCount), LittleEndian32(4096), LittleEndian32(0)});
  return Concat({dsd, fmt, after});
}

TBytes Dff(const TBytes& chunks) {
  return Concat({Bytes("FRM8"), BigEndian64(chunks.size() + 4), Bytes("DSD "), chunks});
}

// The properties hold the sample rate, a channel count with its ids, and a CMPR chunk of
// compression id, a length byte of 14 and a name. The tests expect the reported name to follow the
// id, not this text.
TBytes DffProperties(uint32_t rate, uint16_t channels, std::string_view compression) {
  return DffChunk("PROP",
                  Concat({Bytes("SND "), DffChunk("FS  ", BigEndian32(rate)),
                          DffChunk("CHNL", Concat({BigEndian16(channels), Bytes("SLFTSRGT")})),
                          DffChunk("CMPR", Concat({Bytes(compression), {14}, Bytes("not compressed")}))}));
}

TEST(ID3v2ContainerTest, TagChunksAreFoundInEveryContainer) {
  struct TCase {
    std::string Name;
    TBytes File;
    TSourceFileType Type;
    int32_t Result;
  };
  TBytes rf64Data = RiffChunk("data", Zeros(64, 1));
  // Setting the data size field to 0xFFFFFFFF marks an RF64 data chunk whose true size is taken
  // from ds64.
  std::fill(rf64Data.begin() + 4, rf64Data.begin() + 8, 0xFF);
  const TBytes ds64 =
      RiffChunk("ds64", Concat({LittleEndian64(200), LittleEndian64(64), LittleEndian64(16)}));
  // WAVE accepts "id3 " and "ID32" but not "ID3 ". The type is still reported from the outer form
  // when no tag is found. In the DSF case, pointer 92 is 80 header bytes plus 12 filler bytes, and
  // pointer 0 means no metadata.
  const std::vector<TCase> cases = {
      {"WAV id3 after data", Wave(Concat({PcmFmt(), RiffChunk("data", Zeros(40)), RiffChunk("id3 ", kTag)})),
       TSourceFileType::sftWAVE, kID3v2Ok},
      {"WAV ID32", Wave(Concat({PcmFmt(), RiffChunk("ID32", kTag)})), TSourceFileType::sftWAVE, kID3v2Ok},
      {"WAV upper-case ID3 chunk", Wave(Concat({PcmFmt(), RiffChunk("ID3 ", kTag)})),
       TSourceFileType::sftWAVE, kID3v2NoTag},
      {"WAV without tag", Wave(Concat({PcmFmt(), RiffChunk("data", Zeros(40))})), TSourceFileType::sftWAVE,
       kID3v2NoTag},
      {"RIFF that is not WAVE", Wave(RiffChunk("id3 ", kTag), "RIFF", "AVI "), TSourceFileType::sftWAVE,
       kID3v2NoTag},
      {"RF64 data size in ds64", Wave(Concat({ds64, PcmFmt(), rf64Data, RiffChunk("id3 ", kTag)}), "RF64"),
       TSourceFileType::sftRF64, kID3v2Ok},
      {"AIFF after odd chunks",
       Aiff(
           Concat({CommonChunk(1, 8000, kRate8000), IffChunk("NAME", Bytes("odd")), IffChunk("ID3 ", kTag)})),
       TSourceFileType::sftAIFF, kID3v2Ok},
      {"AIFC", Aiff(Concat({IffChunk("ID3 ", kTag)}), "AIFC"), TSourceFileType::sftAIFF, kID3v2Ok},
      {"FORM of another kind", Aiff(IffChunk("ID3 ", kTag), "8SVX"), TSourceFileType::sftAIFF, kID3v2NoTag},
      {"DSF metadata pointer", Dsf(92, 0, Concat({Zeros(12), kTag})), TSourceFileType::sftDSF, kID3v2Ok},
      {"DSF pointer 0", Dsf(0, 0, Concat({Zeros(12), kTag})), TSourceFileType::sftDSF, kID3v2NoTag},
      {"DSF pointer past the end", Dsf(5000, 0, kTag), TSourceFileType::sftDSF, kID3v2NoTag},
      {"DFF",
       Dff(Concat({DffChunk("FVER", {1, 5, 0, 0}), DffChunk("DSD ", Zeros(33)), DffChunk("ID3 ", kTag)})),
       TSourceFileType::sftDFF, kID3v2Ok},
      {"tag chunk without a tag", Wave(Concat({RiffChunk("id3 ", Bytes("not a tag"))})),
       TSourceFileType::sftWAVE, kID3v2NoTag},
  };
  for (const auto& c : cases) {
    auto loaded = LoadID3v2(c.File);
    EXPECT_EQ(loaded.Result, c.Result) << c.Name;
    EXPECT_EQ(loaded.Tag->SourceFileType(), c.Type) << c.Name;
    if (c.Result == kID3v2Ok) {
      EXPECT_EQ(loaded.Tag->GetUnicodeText("TIT2"), "Inside") << c.Name;
    }
  }
}

TEST(ID3v2ContainerTest, DamagedChunkWalksEnd) {
  struct TCase {
    std::string Name;
    TBytes File;
  };
  TBytes pastEnd = Wave(Concat({PcmFmt(), RiffChunk("data", Zeros(40)), RiffChunk("id3 ", kTag)}));
  // The data chunk claims 4 GB.
  std::fill(pastEnd.begin() + 12 + 24 + 4, pastEnd.begin() + 12 + 24 + 8, 0xFF);
  TBytes oddMax = Aiff(Concat({IffChunk("NAME", Bytes("x")), IffChunk("ID3 ", kTag)}));
  // Offset 16 is the NAME chunk's size field after the 12-byte FORM header and its id. 0xFFFFFFFF
  // is odd, so adding the pad byte must not wrap the offset.
  std::fill(oddMax.begin() + 16, oddMax.begin() + 20, 0xFF);
  TBytes dffHuge = Dff(Concat({DffChunk("DSD ", Zeros(8)), DffChunk("ID3 ", kTag)}));
  // Offsets 20 to 27 are the 64-bit size of the first inner chunk, after "FRM8", its 8-byte size,
  // the form type and the chunk id. All ones overflow when added to the offset.
  std::fill(dffHuge.begin() + 20, dffHuge.begin() + 28, 0xFF);
  const std::vector<TCase> cases = {
      {"chunk past the end", pastEnd},
      {"odd maximal size", oddMax},
      {"64-bit size that overflows", dffHuge},
      {"truncated header", TBytes(pastEnd.begin(), pastEnd.begin() + 10)},
      {"form only", Bytes("FORM")},
  };
  // Each damaged layout must end the walk with NoTag and leave the tag unloaded.
  for (const auto& c : cases) {
    auto loaded = LoadID3v2(c.File);
    EXPECT_EQ(loaded.Result, kID3v2NoTag) << c.Name;
    EXPECT_FALSE(loaded.Tag->Loaded) << c.Name;
  }
}

TEST(ID3v2ContainerTest, WaveAttributes) {
  // The extensible format 0xFFFE with 6 channels at 48000 Hz, 864000 bytes per second (48000 *
  // 18), block align 18, 24 bits, cbSize 22, 20 valid bits, channel mask 0x3F and a 16-byte
  // subformat, so fmtSize is 16 + 2 + 22 = 40.
  const TBytes extensible = RiffChunk(
      "fmt ", Concat({LittleEndian16(0xFFFE), LittleEndian16(6), LittleEndian32(48000),
                      LittleEndian32(864000), LittleEndian16(18), LittleEndian16(24), LittleEndian16(22),
                      LittleEndian16(20), LittleEndian32(0x3F), Zeros(16, 0xAB)}));
  auto plain =
      LoadID3v2(Wave(Concat({PcmFmt(), RiffChunk("LIST", Bytes("odd")), RiffChunk("data", Zeros(16000))})));
  const TWaveFmt& fmt = plain.Tag->WAVInfo;
  EXPECT_EQ(fmt.fmtSize, 16u);
  EXPECT_EQ(fmt.FormatTag, 1);
  EXPECT_EQ(fmt.Channels, 2);
  EXPECT_EQ(fmt.SamplesPerSec, 8000u);
  EXPECT_EQ(fmt.BlockAlign, 4);
  EXPECT_EQ(fmt.ChannelMask, 0u);
  // 16000 bytes divided by block align 4 gives 4000 samples, which is 0.5 s at 8000 Hz and 8000 *
  // 4 * 8 = 256000 bits per second.
  EXPECT_EQ(plain.Tag->SampleCount(), 4000);
  EXPECT_DOUBLE_EQ(plain.Tag->PlayTime(), 0.5);
  EXPECT_EQ(plain.Tag->BitRate(), 256);

  auto wide = LoadID3v2(Wave(Concat({extensible, RiffChunk("data", Zeros(18 * 48))})));
  EXPECT_EQ(wide.Tag->WAVInfo.fmtSize, 40u);
  EXPECT_EQ(wide.Tag->WAVInfo.cbSize, 22);
  EXPECT_EQ(wide.Tag->WAVInfo.ValidBitsPerSample, 20);
  EXPECT_EQ(wide.Tag->WAVInfo.ChannelMask, 0x3Fu);
  EXPECT_EQ(wide.Tag->WAVInfo.SubFormat[15], 0xAB);
  // 18 * 48 data bytes divided by block align 18 gives 48 samples.
  EXPECT_EQ(wide.Tag->SampleCount(), 48);

  // No division by a zero block size or rate.
  const TBytes zeroFmt = RiffChunk("fmt ", Zeros(16));
  auto zero = LoadID3v2(Wave(Concat({zeroFmt, RiffChunk("data", Zeros(100))})));
  EXPECT_EQ(zero.Tag->SampleCount(), 0);
  EXPECT_EQ(zero.Tag->PlayTime(), 0);
  EXPECT_EQ(zero.Tag->BitRate(), 0);

  auto off =
      LoadID3v2(Wave(Concat({PcmFmt(), RiffChunk("data", Zeros(16000))})), {.ParseAudioAttributes = false});
  EXPECT_EQ(off.Tag->SourceFileType(), TSourceFileType::sftWAVE);
  EXPECT_EQ(off.Tag->WAVInfo.SamplesPerSec, 0u);
}

TEST(ID3v2ContainerTest, Rf64SampleCountComesFromDs64) {
  const TBytes ds64 =
      RiffChunk("ds64", Concat({LittleEndian64(300), LittleEndian64(16000), LittleEndian64(4000)}));
  TBytes data = RiffChunk("data", Zeros(16000));
  std::fill(data.begin() + 4, data.begin() + 8, 0xFF);
  // With the data size field set to all ones, the 4000 samples can only come from the ds64 sample
  // count.
  auto loaded = LoadID3v2(Wave(Concat({ds64, PcmFmt(), data, RiffChunk("id3 ", kTag)}), "RF64"));
  EXPECT_EQ(loaded.Result, kID3v2Ok);
  EXPECT_EQ(loaded.Tag->SampleCount(), 4000);
  EXPECT_DOUBLE_EQ(loaded.Tag->PlayTime(), 0.5);
}

TEST(ID3v2ContainerTest, AiffAttributes) {
  auto loaded = LoadID3v2(Aiff(Concat({CommonChunk(2, 16000, kRate8000), IffChunk("SSND", Zeros(64000))})));
  const TAIFFInformation& info = loaded.Tag->AIFFInfo;
  EXPECT_EQ(info.Channels, 2);
  EXPECT_EQ(info.SampleFrames, 16000u);
  EXPECT_EQ(info.SampleSize, 16);
  EXPECT_DOUBLE_EQ(info.SampleRate, 8000.0);
  // 16000 frames at 8000 Hz gives 2 s, and 8000 * 16 * 2 = 256000 bits per second gives 256.
  EXPECT_DOUBLE_EQ(loaded.Tag->PlayTime(), 2.0);
  EXPECT_EQ(loaded.Tag->BitRate(), 256);

  auto aifc = LoadID3v2(Aiff(CommonChunk(1, 8000, kRate8000,
                                         Concat({Bytes("sowt"),
                                                 {4},
                                                 Bytes("\x80"
                                                       "ber")})),
                             "AIFC"));
  EXPECT_EQ(aifc.Tag->AIFFInfo.CompressionID, "sowt");
  EXPECT_EQ(aifc.Tag->AIFFInfo.Compression, "\u20ACber");

  // These rates have an all-ones exponent, a near-maximal exponent and a near-zero exponent, and
  // the loop adds all zeros; each must still give a finite rate and play time and a non-negative
  // bit rate.
  const TBytes infinite = {0x7F, 0xFF, 0x80, 0, 0, 0, 0, 0, 0, 0};
  const TBytes huge = {0x7F, 0xFE, 0x80, 0, 0, 0, 0, 0, 0, 0};
  const TBytes tiny = {0x00, 0x01, 0x80, 0, 0, 0, 0, 0, 0, 0};
  for (const TBytes& rate : {infinite, huge, tiny, Zeros(10)}) {
    auto odd = LoadID3v2(Aiff(Concat({CommonChunk(2, 16000, rate), IffChunk("SSND", Zeros(64))})));
    EXPECT_TRUE(std::isfinite(odd.Tag->AIFFInfo.SampleRate));
    EXPECT_TRUE(std::isfinite(odd.Tag->PlayTime()));
    EXPECT_GE(odd.Tag->BitRate(), 0);
  }
}

TEST(ID3v2ContainerTest, ExtendedNumbers) {
  EXPECT_DOUBLE_EQ(ExtendedToDouble(kRate8000.data()), 8000.0);
  const uint8_t rate44100[10] = {0x40, 0x0E, 0xAC, 0x44, 0, 0, 0, 0, 0, 0};
  EXPECT_DOUBLE_EQ(ExtendedToDouble(rate44100), 44100.0);
  // An all-ones exponent with a nonzero fraction is not a number, and it converts to 0.
  const uint8_t nan[10] = {0x7F, 0xFF, 0xC0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(ExtendedToDouble(nan), 0.0);
}

TEST(ID3v2ContainerTest, DsfAndDffAttributes) {
  // 3 s at 2822400 Hz on 2 channels gives 5644800 bits per second, reported as 5645.
  auto dsf = LoadID3v2(Dsf(0, 2822400 * 3, {}));
  const TDSFInfo& info = dsf.Tag->DSFInfo;
  EXPECT_EQ(info.FormatVersion, 1u);
  EXPECT_EQ(info.ChannelType, TDSFChannelType::dsfctStereo);
  EXPECT_EQ(info.ChannelNumber, 2u);
  EXPECT_EQ(info.SamplingFrequency, 2822400u);
  EXPECT_EQ(info.BlockSizePerChannel, 4096u);
  EXPECT_DOUBLE_EQ(info.PlayTime, 3.0);
  EXPECT_DOUBLE_EQ(dsf.Tag->PlayTime(), 3.0);
  EXPECT_EQ(dsf.Tag->SampleCount(), 2822400 * 3);
  EXPECT_EQ(dsf.Tag->BitRate(), 5645);

  // One second of plain DSD, two channels at 2.8224 MHz.
  auto dff = LoadID3v2(Dff(Concat(
      {DffChunk("FVER", {1, 5, 0, 0}), DffProperties(2822400, 2, "DSD "), DffChunk("DSD ", Zeros(705600))})));
  const TDFFInfo& dffInfo = dff.Tag->DFFInfo;
  EXPECT_EQ(dff.Tag->SourceFileType(), TSourceFileType::sftDFF);
  EXPECT_EQ(dffInfo.FormatVersion, "1.5.0.0");
  EXPECT_EQ(dffInfo.SampleRate, 2822400u);
  EXPECT_EQ(dffInfo.ChannelNumber, 2);
  EXPECT_EQ(dffInfo.CompressionName, "Not Compressed");
  EXPECT_EQ(dffInfo.SoundDataLength, 705600u);
  EXPECT_EQ(dffInfo.SampleCount, 2822400u);
  EXPECT_DOUBLE_EQ(dffInfo.PlayTime, 1.0);
  EXPECT_EQ(dffInfo.BitRate, 5645u);
  EXPECT_DOUBLE_EQ(dffInfo.Ratio, 1.0);
  // The tag's own values are not taken from the DSDIFF properties.
  EXPECT_EQ(dff.Tag->PlayTime(), 0);

  // FRTE states 150 DST frames at 75 frames per second, so the play time is 150 / 75 = 2 s.
  const TBytes dst = DffChunk("DST ", Concat({DffChunk("FRTE", Concat({BigEndian32(150), BigEndian16(75)})),
                                              DffChunk("DSTF", Zeros(100))}));
  auto compressed = LoadID3v2(Dff(Concat({DffProperties(2822400, 2, "DST "), dst})));
  EXPECT_EQ(compressed.Tag->DFFInfo.CompressionName, "DST Encoded");
  EXPECT_EQ(compressed.Tag->DFFInfo.DSTFramesCount, 150u);
  EXPECT_EQ(compressed.Tag->DFFInfo.DSTFramesRate, 75);
  EXPECT_DOUBLE_EQ(compressed.Tag->DFFInfo.PlayTime, 2.0);
}

}  // namespace
}  // namespace sonalyne
