#include "audioinfo/mpeg/quick_vbr_detection.h"

#include <gtest/gtest.h>

#include "platform/io/memory_stream.h"
#include "tags/id3/id3_test_bytes.h"
#include "tags/mpeg/mpeg_test_frames.h"

namespace sonalyne {
namespace {

using namespace test;

constexpr uint32_t kPadded = kMPEG1Stereo | 0x200;  // 418 bytes
constexpr uint32_t kRate160 = 0xFFFBA064;           // 160 kbit/s: 522 bytes
constexpr uint32_t kMPEG2Mono = 0xFFF380C4;         // MPEG-2 Layer III 64 kbit/s 22050 Hz

// frames alternating between 417 and 418 bytes, as a constant 128 kbit/s
// stream at 44100 Hz pads them.
TBytes PaddedCBR(int frames) {
  TBytes out;
  for (int i = 0; i < frames; ++i) {
    const auto frame = MPEGFrame(i % 2 == 0 ? kMPEG1Stereo : kPadded);
    out.insert(out.end(), frame.begin(), frame.end());
  }
  return out;
}

bool IsVBR(const TBytes& bytes, int64_t position) {
  TMemoryStream stream(bytes);
  return IsQuickMPEGVariableBitRate(stream, position);
}

TEST(QuickVBRDetectionTest, WalkFrameLength) {
  const std::pair<uint32_t, int32_t> cases[] = {
      {kMPEG1Stereo, 417},
      {kPadded, 418},
      {kMPEG2Mono, 208},
      {0xFFE31064, 52},  // MPEG-2.5, 8 kbit/s at 11025 Hz
      {0, 4},            // a header that was not read
      {0xFFFB0064, 4},   // free format
      {0xFFFBF064, 4},   // bit-rate index 15
      {0xFFFB9C64, 4},   // reserved sample-rate index
      {0xFFEB9064, 4},   // reserved version
      {0xFFFF9064, 4},   // Layer I is not measured
      {0xFFFDE864, 4},   // MPEG-1 Layer II 384 kbit/s at 32000 Hz: 1728 bytes, above 1536
  };
  for (const auto& [header, length] : cases)
    EXPECT_EQ(QuickWalkFrameLength(header), length) << std::hex << header;
}

TEST(QuickVBRDetectionTest, XingMarkerSearch) {
  struct TCase {
    const char* Bytes;
    int64_t Limit;
    bool Found;
  };
  const TCase cases[] = {
      {"..Xing..", 8, true}, {"..Xing", 6, true},  // the marker's last byte just before the limit
      {"..Xing", 5, false},                        // cut by the limit
      {"XXing", 5, false},                         // the second X is not tried again as a start
      {"XiXing", 6, false},  {"XiXXing", 7, true}, {"Xin", 3, false},
  };
  for (const TCase& c : cases) {
    TMemoryStream stream(Bytes(c.Bytes));
    EXPECT_EQ(HasXingMarker(stream, 0, c.Limit), c.Found) << c.Bytes << " " << c.Limit;
  }
}

TEST(QuickVBRDetectionTest, ConstantStreams) {
  // Padding changes the length by one byte, which is still constant.
  EXPECT_FALSE(IsVBR(PaddedCBR(40), 0));
  // After junk: the first frame at 7.
  EXPECT_FALSE(IsVBR(Concat({Zeros(7), MPEGFrames(kMPEG2Mono, 30)}), 7));
  // An "Info" marker (the constant-rate variant) leaves the decision to the walk.
  TBytes info = PaddedCBR(40);
  Put(info, 36, Bytes("Info"));
  EXPECT_FALSE(IsVBR(info, 0));
}

TEST(QuickVBRDetectionTest, VariableStreams) {
  // A rate change within the walk.
  EXPECT_TRUE(IsVBR(Concat({PaddedCBR(10), MPEGFrames(kRate160, 30)}), 0));
  // Fewer than 28 frames: the walk reaches the end, whose length of 4 differs.
  EXPECT_TRUE(IsVBR(PaddedCBR(20), 0));
  // A "Xing" marker decides without a walk.
  TBytes xing = PaddedCBR(40);
  Put(xing, 4 + 32, Bytes("Xing"));
  EXPECT_TRUE(IsVBR(xing, 0));
  // Beyond 1024 bytes after the frame start it is not seen.
  TBytes late = PaddedCBR(40);
  Put(late, 1030, Bytes("Xing"));
  EXPECT_FALSE(IsVBR(late, 0));
}

TEST(QuickVBRDetectionTest, XingAfterShortSideInformationBehindATag) {
  // Mono MPEG-1 and every MPEG-2 frame keep the marker 13 to 21 bytes after
  // the frame start; it is found also when the frame does not start the file.
  for (const auto& [header, offset] : {std::pair{kMPEG1Mono, 4 + 17}, std::pair{kMPEG2Mono, 4 + 9}}) {
    TBytes file = Concat({Zeros(100), MPEGFrames(header, 40)});
    Put(file, 100 + static_cast<size_t>(offset), Bytes("Xing"));
    EXPECT_TRUE(IsVBR(file, 100)) << std::hex << header;
  }
}

// Counts the bytes read through it.
class TCountingStream final : public TStream {
 public:
  explicit TCountingStream(TBytes bytes) : FInner(std::move(bytes)) {}
  int32_t Read(void* buffer, int32_t count) override {
    const int32_t got = FInner.Read(buffer, count);
    BytesRead += got;
    return got;
  }
  int32_t Write(const void*, int32_t) override { return 0; }
  int64_t Seek(int64_t offset, TSeekOrigin origin) override { return FInner.Seek(offset, origin); }
  int64_t GetSize() override { return FInner.GetSize(); }
  bool SetSize(int64_t) override { return false; }

  int64_t BytesRead = 0;

 private:
  TMemoryStream FInner;
};

TEST(QuickVBRDetectionTest, EndOfDataIsSearchedForOnce) {
  // A free-format frame (length 4 for the walk) and then no frame start at
  // all: every step of the walk ends at the end of the data with length 4,
  // which equals the first one. The rest of the file is read once, not once
  // per step.
  TCountingStream stream(Concat({BigEndian32(0xFFFB0064), Zeros(1 << 20, 0x55)}));
  EXPECT_FALSE(IsQuickMPEGVariableBitRate(stream, 0));
  EXPECT_LT(stream.BytesRead, 2 * stream.GetSize());
}

}  // namespace
}  // namespace sonalyne
