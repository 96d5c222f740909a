/*
 * Feeds FFmpeg a file through custom I/O callbacks rather than letting it open the path itself.
 * Open accepts only a nonempty regular file, plans a view of it (a byte range Start..End) from a
 * duplicate descriptor, and builds a read-only AVIOContext whose Read and Seek work on that view
 * with pread and the input's own position. Read passes each chunk through ApplyPatches with the
 * view. The stop flag ends a read under way and makes Interrupted report true.
 */
#include "platform/audio/media_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/io/file_stream.h"
#include "platform/io/open_file.h"

extern "C" {
#include <libavutil/mem.h>
}

namespace sonalyne::audio_detail {
namespace {

constexpr int kBufferSize = 64 * 1024;

TFailure Fail(TAudioError code, std::string text) {
  return TFailure{code, std::move(text)};
}

}  // namespace

std::unique_ptr<TMediaInput> TMediaInput::Open(const std::filesystem::path& path,
                                               const std::atomic<bool>* stop, TFailure& failure) {
  int error = 0;
  TUniqueFd fd = OpenRegularFile(path, &error);
  if (!fd.Valid()) {
    if (error == ENOENT || error == ENOTDIR)
      failure = Fail(TAudioError::FileOpen, "file not found");
    else if (error == kNotRegularFile || error == EISDIR)
      // A FIFO or device would block or never end.
      failure = Fail(TAudioError::FileOpen, "not a regular file");
    else
      failure = Fail(TAudioError::FileOpen, std::string("cannot open the file: ") + std::strerror(error));
    return nullptr;
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) {
    failure = Fail(TAudioError::FileOpen, "cannot read the file size");
    return nullptr;
  }
  // An empty file is rejected as a format error, not an open error, before FFmpeg sees it.
  if (info.st_size == 0) {
    failure = Fail(TAudioError::FileFormat, "empty file");
    return nullptr;
  }
  auto input = std::make_unique<TMediaInput>(TPrivate{});
  input->FStop = stop;
  {
    // The size at opening is what is read (a file stream keeps it): a file
    // that grows meanwhile shows FFmpeg a fixed end, so no scan of it runs on
    // for ever.
    TFileStream structure(TUniqueFd(::fcntl(fd.Get(), F_DUPFD_CLOEXEC, 0)));
    input->FView = PlanMediaView(structure);
  }
  // FPosition is an absolute file offset; FFmpeg only sees offsets relative to FView.Start.
  input->FPosition = input->FView.Start;
  input->FFd = std::move(fd);
  auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
  if (buffer)
    input->FContext = avio_alloc_context(buffer, kBufferSize, 0, input.get(), &Read, nullptr, &Seek);
  if (!input->FContext) {
    // The context was never made, so it never took the buffer, which may itself be null.
    av_free(buffer);
    failure = Fail(TAudioError::Memory, "out of memory");
    return nullptr;
  }
  return input;
}

TMediaInput::~TMediaInput() {
  if (FContext) {
    // FFmpeg may have replaced the buffer it was given.
    av_freep(&FContext->buffer);
    avio_context_free(&FContext);
  }
}

int TMediaInput::Read(void* opaque, uint8_t* buffer, int size) {
  auto& input = *static_cast<TMediaInput*>(opaque);
  if (input.StopRequested()) return AVERROR_EXIT;
  const int64_t left = input.FView.End - input.FPosition;
  // Reading stops at FView.End even when the file is longer, and each request is clamped to what
  // is left.
  if (left <= 0 || size <= 0) return AVERROR_EOF;
  const auto wanted = static_cast<size_t>(std::min<int64_t>(size, left));
  ssize_t got;
  do {
    // pread leaves the descriptor's own offset untouched; a call cut short by a signal is retried.
    got = ::pread(input.FFd.Get(), buffer, wanted, input.FPosition);
  } while (got < 0 && errno == EINTR);
  if (got < 0) return AVERROR(errno);
  // Shorter than it was when opened: cut meanwhile.
  if (got == 0) return AVERROR_EOF;
  ApplyPatches(input.FView, input.FPosition, buffer, got);
  input.FPosition += got;
  return static_cast<int>(got);
}

int64_t TMediaInput::Seek(void* opaque, int64_t offset, int whence) {
  auto& input = *static_cast<TMediaInput*>(opaque);
  const TMediaView& view = input.FView;
  const int64_t size = view.End - view.Start;
  // AVSEEK_SIZE asks only for the size: the view's length, not the file's.
  if (whence & AVSEEK_SIZE) return size;
  int64_t base = 0;
  switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET:
      base = 0;
      break;
    case SEEK_CUR:
      base = input.FPosition - view.Start;
      break;
    case SEEK_END:
      base = size;
      break;
    default:
      return AVERROR(EINVAL);
  }
  int64_t target = 0;
  // A target past the end is accepted and Read then reports end of data; SEEK_END with offset -10
  // on a 1000-byte view gives 990.
  if (__builtin_add_overflow(base, offset, &target) || target < 0) return AVERROR(EINVAL);
  input.FPosition = view.Start + target;
  return target;
}

// Nonzero asks FFmpeg to give up; it checks the same stop flag as Read.
int TMediaInput::Interrupted(void* opaque) {
  return static_cast<const TMediaInput*>(opaque)->StopRequested() ? 1 : 0;
}

}  // namespace sonalyne::audio_detail
