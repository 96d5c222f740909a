#pragma once

#include <cstdint>
#include <string>

namespace sonalyne {

// Result of the last audio call made by the calling thread. Every call of the
// audio adapter that can fail sets it: Ok on success, the reason on failure.
enum class TAudioError : int32_t {
  Ok = 0,
  Memory = 1,        // an allocation failed
  FileOpen = 2,      // the file is missing, not a regular file, or cannot be read
  FileFormat = 3,    // not a supported audio file (empty, unknown container, no audio stream)
  Codec = 4,         // no decoder for the audio stream, or the decoder cannot be started
  Position = 5,      // a position outside the stream, or the stream cannot get there
  Parameter = 6,     // an argument out of range (an FFT size, a negative count)
  NotAvailable = 7,  // the operation does not apply to this stream (push queue of a file stream)
  Ended = 8,         // the stream has been read to its end
  Decode = 9,        // the data is damaged beyond what decoding can skip
  Stopped = 10,      // the caller asked the stream to stop while it was opened
};

int32_t AudioErrorCode();
// A short English description of the last failure, empty after a success.
std::string AudioErrorText();

// For the adapter's own use: record the outcome of the current call.
void SetAudioError(TAudioError code, std::string text);
void ClearAudioError();

}  // namespace sonalyne
