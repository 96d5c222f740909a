#include "search/fingerprint/decode_failure.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_error.h"
#include "search/fingerprint/decode_result.h"

namespace sonalyne {
namespace {

// What a person reads for each way decoding can fail; an open that failed is
// told apart by the audio layer's error of the decoding thread.
TEST(DecodeFailureTest, EachFailureHasItsReason) {
  const struct {
    int32_t Code;
    TAudioError Error;
    const char* ErrorText;
    int64_t FramesDecoded;
    const char* Reason;
  } cases[] = {
      {kDecodeOk, TAudioError::Ok, "", 100, ""},
      {kDecodeFileMissing, TAudioError::Ok, "", 0, "deleted during the search"},
      {kDecodeCannotOpen, TAudioError::FileOpen, "cannot open the file: Permission denied", 0,
       "cannot open (Permission denied)"},
      {kDecodeCannotOpen, TAudioError::FileOpen, "not a regular file", 0, "cannot open (not a regular file)"},
      {kDecodeCannotOpen, TAudioError::FileFormat, "no audio stream", 0, "not an audio stream"},
      {kDecodeCannotOpen, TAudioError::FileFormat, "not an audio file: Invalid data found", 0,
       "not an audio file"},
      {kDecodeCannotOpen, TAudioError::FileFormat, "empty file", 0, "empty file"},
      {kDecodeCannotOpen, TAudioError::FileFormat, "the file has changed", 0, "changed during the search"},
      {kDecodeCannotOpen, TAudioError::Codec, "no decoder for the audio stream", 0,
       "no decoder for its audio (no decoder for the audio stream)"},
      // Opened, but nothing in it to decode.
      {kDecodeCannotOpen, TAudioError::Ok, "", 0, "no audio data"},
      {kDecodeMixerFailed, TAudioError::Ok, "", 0, "cannot be resampled"},
      // 14337 frames of 256 samples at 44100 Hz: 83.2 s.
      {kDecodeError, TAudioError::Decode, "", 14337, "decoder error at 01:23"},
      {kDecodeError, TAudioError::Decode, "", 0, "decoder error at 00:00"},
      {kDecodeError, TAudioError::Decode, "", 651000, "decoder error at 1:02:59"},
  };
  const TARDecodeSettings settings;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Reason);
    if (c.Error == TAudioError::Ok)
      ClearAudioError();
    else
      SetAudioError(c.Error, c.ErrorText);
    TARObject record;
    record.DataLength = c.FramesDecoded;
    EXPECT_EQ(DecodeFailureReason(c.Code, record, settings), c.Reason);
  }
}

// A file that decoded to an end before the one its header states was cut
// short; a few seconds of difference, or a file that states no length, is
// nothing.
TEST(DecodeFailureTest, AFileShorterThanItsHeaderSaysDecodedOnlyPartly) {
  const struct {
    double PlayTime;
    double Stated;
    const char* Reason;
  } cases[] = {
      {16.2, 262.0, "decoded only to 00:16"},
      {262.0, 262.0, ""},
      {260.5, 262.0, ""},  // under 2 seconds missing
      {1.0, 2.5, ""},      // under 2 seconds missing
      {100.0, 102.5, ""},  // under 3 % missing
      {300.0, 262.0, ""},  // longer than stated
      {16.2, -1.0, ""},    // no length stated
  };
  const TARDecodeSettings settings;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.PlayTime);
    TARObject record;
    record.PlayTime = c.PlayTime;
    record.StatedPlayTime = c.Stated;
    EXPECT_EQ(DecodeFailureReason(kDecodeOk, record, settings), c.Reason);
  }
}

}  // namespace
}  // namespace sonalyne
