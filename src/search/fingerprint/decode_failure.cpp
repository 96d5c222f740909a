#include "search/fingerprint/decode_failure.h"

#include <cmath>
#include <cstdio>

#include "platform/audio/audio_error.h"
#include "search/fingerprint/decode_result.h"

namespace sonalyne {
namespace {

// The audio layer's words after a category, unless they only repeat it.
TText WithDetail(TMarkedText category, TMarkedText categoryWithDetail, std::string detail) {
  constexpr std::string_view kOpenPrefix = "cannot open the file: ";
  if (detail.rfind(kOpenPrefix, 0) == 0) detail.erase(0, kOpenPrefix.size());
  if (detail.empty() || detail == "no audio stream") return category;
  return TText::Message(categoryWithDetail, {std::move(detail)});
}

TText OpenFailureReason() {
  const auto error = static_cast<TAudioError>(AudioErrorCode());
  const std::string detail = AudioErrorText();
  switch (error) {
    case TAudioError::FileOpen:
      //: %1 is the system's reason, such as "Permission denied".
      return WithDetail(SONALYNE_TEXT("FailureReason", "cannot open"),
                        SONALYNE_TEXT("FailureReason", "cannot open (%1)"), detail);
    case TAudioError::FileFormat: {
      // The library's own words after the colon ("Invalid data found when
      // processing input") say nothing more to a person.
      if (detail == "the file has changed")
        return SONALYNE_TEXT("FailureReason", "changed during the search");
      if (detail.empty() || detail == "no audio stream")
        return SONALYNE_TEXT("FailureReason", "not an audio stream");
      return detail.substr(0, detail.find(':'));
    }
    case TAudioError::Codec:
      return WithDetail(SONALYNE_TEXT("FailureReason", "no decoder for its audio"),
                        SONALYNE_TEXT("FailureReason", "no decoder for its audio (%1)"), detail);
    case TAudioError::Memory:
      return SONALYNE_TEXT("FailureReason", "not enough memory to decode it");
    default:
      // Opened, but without a sample rate, channels or any data.
      return SONALYNE_TEXT("FailureReason", "no audio data");
  }
}

}  // namespace

bool DecodedOnlyPartly(double decodedSeconds, double statedSeconds) {
  if (!std::isfinite(decodedSeconds) || !std::isfinite(statedSeconds) || statedSeconds <= 0) return false;
  const double missing = statedSeconds - decodedSeconds;
  return missing >= kPartlyDecodedMissingSeconds && missing >= kPartlyDecodedMissingShare * statedSeconds;
}

std::string PositionText(double seconds) {
  const auto whole = static_cast<int64_t>(std::isfinite(seconds) && seconds > 0 ? std::floor(seconds) : 0);
  char text[32];
  if (whole >= 3600) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(whole / 3600),
                  static_cast<long long>(whole / 60 % 60), static_cast<long long>(whole % 60));
  } else {
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(whole / 60),
                  static_cast<long long>(whole % 60));
  }
  return text;
}

TText DecodeFailureReason(int32_t code, const TARObject& record, const TARDecodeSettings& settings) {
  switch (code) {
    case kDecodeOk:
      // Decoded to its end, but the end came before the header's: the file
      // was cut short (an interrupted copy or download).
      if (DecodedOnlyPartly(record.PlayTime, record.StatedPlayTime))
        //: %1 is a position in the file, such as 00:05.
        return TText::Message(SONALYNE_TEXT("FailureReason", "decoded only to %1"),
                              {PositionText(record.PlayTime)});
      return {};
    case kDecodeFileMissing:
      return SONALYNE_TEXT("FailureReason", "deleted during the search");
    case kDecodeCannotOpen:
      return OpenFailureReason();
    case kDecodeMixerFailed:
      return SONALYNE_TEXT("FailureReason", "cannot be resampled");
    default: {
      // The frames stored before the error say how far decoding came.
      const double seconds = settings.SampleRate > 0 ? static_cast<double>(record.DataLength) *
                                                           settings.FFTSize / settings.SampleRate
                                                     : 0;
      return TText::Message(SONALYNE_TEXT("FailureReason", "decoder error at %1"), {PositionText(seconds)});
    }
  }
}

}  // namespace sonalyne
