#include "platform/audio/audio_error.h"

#include <utility>

namespace sonalyne {
namespace {

struct TLastError {
  TAudioError Code = TAudioError::Ok;
  std::string Text;
};

// Each thread decodes its own files, so each keeps its own last error.
thread_local TLastError lastError;

}  // namespace

int32_t AudioErrorCode() {
  return static_cast<int32_t>(lastError.Code);
}

std::string AudioErrorText() {
  return lastError.Text;
}

void SetAudioError(TAudioError code, std::string text) {
  lastError.Code = code;
  lastError.Text = std::move(text);
}

void ClearAudioError() {
  lastError.Code = TAudioError::Ok;
  lastError.Text.clear();
}

}  // namespace sonalyne
