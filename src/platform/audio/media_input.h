#pragma once

// Internal to the audio adapter: the bytes FFmpeg reads of one file. The file
// is opened here (a path of any length, regular files only) and read through
// an I/O context of ours, which shows FFmpeg the file's media view
// (media_view.h) and ends every read at once when the caller asks to stop.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/audio_error.h"
#include "platform/audio/ffmpeg_handles.h"
#include "platform/audio/media_view.h"
#include "platform/io/unique_fd.h"

namespace sonalyne::audio_detail {

struct TFailure {
  TAudioError Code = TAudioError::Ok;
  std::string Text;
};

class TMediaInput {
  struct TPrivate {};

 public:
  // Null on failure, with the reason in failure. `stop`, when given, must
  // outlive the input.
  static std::unique_ptr<TMediaInput> Open(const std::filesystem::path& path, const std::atomic<bool>* stop,
                                           TFailure& failure);
  explicit TMediaInput(TPrivate) {}
  ~TMediaInput();
  TMediaInput(const TMediaInput&) = delete;
  TMediaInput& operator=(const TMediaInput&) = delete;

  AVIOContext* Context() const { return FContext; }
  const TMediaView& View() const { return FView; }
  bool StopRequested() const { return FStop && FStop->load(std::memory_order_relaxed); }
  // FFmpeg's interrupt callback for a format context reading this input:
  // blocking operations inside FFmpeg end once it answers non-zero.
  AVIOInterruptCB InterruptCallback() const { return {&Interrupted, const_cast<TMediaInput*>(this)}; }

 private:
  static int Read(void* opaque, uint8_t* buffer, int size);
  static int64_t Seek(void* opaque, int64_t offset, int whence);
  static int Interrupted(void* opaque);

  TUniqueFd FFd;
  TMediaView FView;
  int64_t FPosition = 0;  // in the file
  const std::atomic<bool>* FStop = nullptr;
  AVIOContext* FContext = nullptr;
};

}  // namespace sonalyne::audio_detail
